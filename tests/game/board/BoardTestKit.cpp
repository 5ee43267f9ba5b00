// Fixtures for board and generation tests.
#include "tests/game/board/BoardTestKit.h"

#include <stdexcept>

namespace board_tests {

// Builds the rooms and maps that board and generation tests run on, and measures how much
// randomness a piece of code used. Letters become unit offsets, offsets become shapes, and shapes
// and kinds reach a map through a legend of characters. The kit owns the shapes and kinds it makes
// and hands out references, so it has to outlive their use. Draws are counted by replaying the
// generator from an earlier state.
Vec2Int Direction(char letter) {
    switch (letter) {
        case 'N':
            return {0, 1};
        case 'E':
            return {1, 0};
        case 'S':
            return {0, -1};
        case 'W':
            return {-1, 0};
    }
    throw std::invalid_argument(std::string("no direction ") + letter);
}

// Shape first gives a numbered id, which is then replaced by a readable one: exits "NE" with
// blocked "S" become "Cell_NE_S". Two cells with the same letters share an id.
game::Room_Figure& Kit::Cell(const std::string& exits, const std::string& blocked) {
    std::vector<Vec2Int> e, b;
    for (char c : exits) e.push_back(Direction(c));
    for (char c : blocked) b.push_back(Direction(c));
    game::Room_Figure& f = Shape({{0, 0}}, e, b);
    f.id = "Cell_" + exits + (blocked.empty() ? "" : "_" + blocked);
    return f;
}

game::Room_Figure& Kit::Shape(std::vector<Vec2Int> tiles, std::vector<Vec2Int> exits,
                              std::vector<Vec2Int> blocked) {
    auto f = std::make_unique<game::Room_Figure>();
    f->id = "shape" + std::to_string(figures_.size());
    // The size has to be read before the next line moves the tiles away.
    f->isLarge = tiles.size() > 1;
    f->RoomTiles = std::move(tiles);
    f->RoomExits = std::move(exits);
    f->BlockedExits = std::move(blocked);
    // The vector holds pointers, so references returned earlier stay valid when it grows.
    figures_.push_back(std::move(f));
    return *figures_.back();
}

game::RoomType& Kit::Kind(int id, const std::string& name, bool secret, bool specialFigure) {
    auto k = std::make_unique<game::RoomType>();
    k->DataAsset::id = "rooms/" + name;
    k->id = id;
    k->typeName = name;
    k->isSecretRoom = secret;
    k->HasSpecialFigure = specialFigure;
    kinds_.push_back(std::move(k));
    return *kinds_.back();
}

std::unique_ptr<game::LevelMap> Kit::Map(const std::vector<std::string>& rows,
                                         const std::map<char, Legend>& legend) const {
    // The width comes from the first row alone, so no later row may be shorter.
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    auto map = std::make_unique<game::LevelMap>(width, height);
    map->LevelX = width;
    map->LevelY = height;
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[row][x];
            if (c == '.' || c == '+') continue;
            auto it = legend.find(c);
            if (it == legend.end()) throw std::invalid_argument(std::string("no legend for ") + c);
            auto room = std::make_shared<game::Room>(it->second.figure, it->second.distance, it->second.type);
            // Text runs downwards while y runs upwards: with three rows, row 0 lands on y = 2 and
            // row 2 on y = 0.
            const Vec2Int cell{x, height - 1 - row};
            map->PlaceRoom(room, cell, cell);
        }
    }
    return map;
}

int DrawsSince(const engine::RandomState& before, int limit) {
    const engine::RandomState now = LevelGenState();
    engine::Random probe(0u);
    probe.SetState(before);
    // Comparing before drawing makes an unmoved stream return 0, and a stream moved exactly
    // `limit` times is still found.
    for (int n = 0; n <= limit; ++n) {
        if (probe.GetState() == now) return n;
        probe.NextUInt();
    }
    return -1;
}

}  // namespace board_tests
