// The board's drawn content: for every room shape of assets/figures/ a door overlay (doorways where its
// exits are, brick walls where its blocked exits are), a floor for the large shapes, and the shape's room
// view template (templates/rooms/<shape>.json); the view of the secret rooms; the number markers of the
// tips with their template; and the dust of the board's particles. Room floors are light and neutral, since
// the game tints them per level and per kind; door overlays are not tinted.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

using Json = nlohmann::ordered_json;
constexpr int kCell = 32;  // pixels a cell, and per world unit

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

struct Shape {
    std::string name;  // the figure's asset id without "figures/"
    std::vector<Cell> tiles, exits, walls;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

    int columns() const { return maxX - minX + 1; }
    int rows() const { return maxY - minY + 1; }
    bool large() const { return tiles.size() > 1; }
    // The top-left pixel of a cell of the shape on its canvas (image rows go down, y goes up).
    int Left(Cell c) const { return (c.x - minX) * kCell; }
    int Top(Cell c) const { return (maxY - c.y) * kCell; }
};

std::vector<Cell> Cells(const nlohmann::json& list) {
    std::vector<Cell> out;
    for (const auto& c : list) out.push_back({c[0].get<int>(), c[1].get<int>()});
    return out;
}

bool ReadShapes(const std::filesystem::path& content, std::vector<Shape>& shapes) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(content / "assets/figures"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.contains("RoomTiles")) return false;
        Shape s;
        s.name = j["id"].get<std::string>().substr(std::string("figures/").size());
        s.tiles = Cells(j["RoomTiles"]);
        s.exits = Cells(j.value("RoomExits", nlohmann::json::array()));
        s.walls = Cells(j.value("BlockedExits", nlohmann::json::array()));
        s.minX = s.maxX = s.tiles[0].x;
        s.minY = s.maxY = s.tiles[0].y;
        for (Cell t : s.tiles) {
            s.minX = std::min(s.minX, t.x), s.maxX = std::max(s.maxX, t.x);
            s.minY = std::min(s.minY, t.y), s.maxY = std::max(s.maxY, t.y);
        }
        shapes.push_back(std::move(s));
    }
    return !shapes.empty();
}

bool Has(const std::vector<Cell>& cells, Cell c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

Rgba Shade(Rgba c, float k) {
    auto f = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * k), 0L, 255L));
    };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

constexpr Cell kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // N, E, S, W

// The floor of a large shape: speckled stone over all its cells, with the bevelled edge only where the shape
// ends, so the room reads as one.
Canvas Floor(const Shape& s) {
    Canvas c(s.columns() * kCell, s.rows() * kCell);
    const Rgba stone{226, 222, 214, 255};
    for (Cell t : s.tiles) {
        const int left = s.Left(t), top = s.Top(t);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                c.Set(left + x, top + y, Shade(stone, 0.92f + 0.1f * Noise(left + x, top + y, 4)));
        for (Cell side : kSides) {
            if (Has(s.tiles, {t.x + side.x, t.y + side.y})) continue;
            const float k = side.y > 0 || side.x < 0 ? 1.08f : 0.75f;  // light from the top-left
            if (side.y != 0) {
                const int y = side.y > 0 ? top : top + kCell - 1;
                c.FillRect(left, y, kCell, 1, Shade(stone, 0.55f));
                c.FillRect(left, y + (side.y > 0 ? 1 : -1), kCell, 1, Shade(stone, k));
            } else {
                const int x = side.x < 0 ? left : left + kCell - 1;
                c.FillRect(x, top, 1, kCell, Shade(stone, 0.55f));
                c.FillRect(x + (side.x < 0 ? 1 : -1), top, 1, kCell, Shade(stone, k));
            }
        }
    }
    return c;
}

// A mark on the edge of a cell facing one side: `across` pixels along the edge, `depth` into the cell.
void EdgeMark(Canvas& c, int left, int top, Cell side, int across, int depth, Rgba color) {
    const int from = (kCell - across) / 2;
    if (side.y > 0) c.FillRect(left + from, top, across, depth, color);
    if (side.y < 0) c.FillRect(left + from, top + kCell - depth, across, depth, color);
    if (side.x < 0) c.FillRect(left, top + from, depth, across, color);
    if (side.x > 0) c.FillRect(left + kCell - depth, top + from, depth, across, color);
}

// Doorways at the exits and brick walls at the blocked exits, on every cell of the shape that faces them.
Canvas Doors(const Shape& s) {
    Canvas c(s.columns() * kCell, s.rows() * kCell);
    const Rgba dark{34, 26, 22, 255}, sill{96, 70, 48, 255}, brick{128, 62, 44, 255}, mortar{52, 30, 24, 255};
    for (Cell t : s.tiles)
        for (Cell side : kSides) {
            const Cell out{t.x + side.x, t.y + side.y};
            const int left = s.Left(t), top = s.Top(t);
            if (Has(s.exits, out)) {
                EdgeMark(c, left, top, side, 12, 5, sill);
                EdgeMark(c, left, top, side, 8, 4, dark);
            }
            if (Has(s.walls, out)) {
                EdgeMark(c, left, top, side, 28, 5, mortar);
                EdgeMark(c, left, top, side, 26, 3, brick);
                for (int k = -8; k <= 8; k += 8) {  // mortar joints across the bricks
                    const Cell along{side.y != 0 ? k : 0, side.x != 0 ? k : 0};
                    EdgeMark(c, left + along.x, top + along.y, side, 1, 4, mortar);
                }
            }
        }
    return c;
}

Json Renderer(const std::string& sprite, int order) {
    Json r = {{"type", "SpriteRenderer"}};
    if (!sprite.empty()) r["sprite"] = sprite;
    r["sortingOrder"] = order;
    return r;
}

// A room view: the floor on the root (with its random bases for one-cell rooms), the doors over it and the
// kind's icon at the middle of the shape.
Json ViewTemplate(const std::string& floor, const std::string& doors, bool randomBases, float iconX,
                  float iconY) {
    Json gm = {{"type", "Room_GM"}, {"iconRenderer", "Icon"}, {"default_base", floor}};
    if (randomBases) {
        gm["bases"] = Json::array();
        int sum = 0;
        for (int v = 1; v <= 3; ++v) {
            const int weight = v == 1 ? 2 : 1;
            gm["bases"].push_back(
                {{"sprite", "sprites/tiles/RoomBase" + std::to_string(v)}, {"weight", weight}});
            sum += weight;
        }
        gm["sumOfWeights"] = sum;
    }
    Json children = Json::array();
    if (!doors.empty()) children.push_back({{"name", "Doors"}, {"components", {Renderer(doors, 2)}}});
    children.push_back(
        {{"name", "Icon"}, {"position", {iconX, iconY, 0}}, {"components", {Renderer("", 3)}}});
    return {{"name", "Room"},
            {"components", {Renderer(floor, 1), {{"type", "Animator"}, {"controller", "anim/RoomView"}}, gm}},
            {"children", children}};
}

bool WriteJson(const std::filesystem::path& file, const Json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << j.dump(2) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool MakeBoardContent(const std::filesystem::path& content, std::vector<Made>& made) {
    std::vector<Shape> shapes;
    if (!ReadShapes(content, shapes)) return false;
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& id, float pivotX, float pivotY) {
        ok = SaveSprite(content, c, id, kCell, made, pivotX, pivotY) && ok;
    };
    const std::filesystem::path views = content / "templates/rooms";
    std::filesystem::remove_all(views);  // shapes that are gone lose their views
    for (const Shape& s : shapes) {
        // The sprites' pivot is the centre of the anchor cell, where the renderer puts the view.
        const float pivotX = (0.5f - s.minX) / s.columns(), pivotY = (0.5f - s.minY) / s.rows();
        std::string floor = "sprites/tiles/RoomBase1";
        if (s.large()) save(Floor(s), floor = "sprites/rooms/" + s.name, pivotX, pivotY);
        std::string doors;
        if (!s.exits.empty() || !s.walls.empty())
            save(Doors(s), doors = "sprites/rooms/doors/" + s.name, pivotX, pivotY);
        float iconX = 0, iconY = 0;
        for (Cell t : s.tiles) iconX += t.x, iconY += t.y;
        iconX /= static_cast<float>(s.tiles.size());
        iconY /= static_cast<float>(s.tiles.size());
        ok =
            WriteJson(views / (s.name + ".json"), ViewTemplate(floor, doors, !s.large(), iconX, iconY)) && ok;
    }
    // Secret rooms show no doors: they are found by digging, and their walls are marked on the board.
    ok = WriteJson(views / "Secret.json", ViewTemplate("sprites/tiles/RoomBase1", "", true, 0, 0)) && ok;

    // The tips' number markers: white digits on a dark disc (the marker tints the digits by how good the
    // number is), and "+" for numbers beyond the last sprite.
    constexpr int kNumbers = 30;
    Json sprites = Json::array();
    for (int n = 0; n <= kNumbers; ++n) {
        const std::string text = n == 0 ? "+" : std::to_string(n);
        Canvas c(kCell, kCell);
        c.FillCircle(16, 16, 13, {16, 12, 18, 170});
        const int width = static_cast<int>(text.size()) * 12 - 2;
        c.Glyphs((kCell - width) / 2, 9, text, {255, 255, 255, 255}, {16, 12, 18, 255}, 2);
        const std::string id = "sprites/numbers/" + (n == 0 ? std::string("Many") : text);
        save(c, id, 0.5f, 0.5f);
        if (n > 0) sprites.push_back(id);
    }
    ok = WriteJson(
             content / "templates/tips/NumberMarker.json",
             {{"name", "NumberMarker"},
              {"components",
               {Renderer("sprites/numbers/Many", 4), {{"type", "NumberFlag"}, {"sprites", sprites}}}}}) &&
         ok;

    Canvas dust(6, 6);
    dust.FillRect(1, 0, 4, 6, {255, 255, 255, 255});
    dust.FillRect(0, 1, 6, 4, {255, 255, 255, 255});
    save(dust, "sprites/board/Dust", 0.5f, 0.5f);

    // The boss rush's TV static: grey noise in coarse pixels with darker scan lines.
    Canvas noise(90, 160);
    std::uint32_t state = 2024;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grey = static_cast<int>((state >> 24) & 0xff);
            const int v = y % 3 == 0 ? grey / 2 : grey;
            noise.Set(x, y, {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                             static_cast<std::uint8_t>(v + (255 - v) / 8), 235});
        }
    save(noise, "sprites/effects/TvStatic", 0.5f, 0.5f);
    return ok;
}

}  // namespace make_content
