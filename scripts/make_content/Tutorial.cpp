// The tutorial's content: the hand-made levels (templates/tutorial/Level<N>.json: one room view holder a
// room, read by the scene-built generator), the speakers' portraits, the tutorial's input hint, the dialog
// window (templates/windows/DialogWindow.json) and the practice scene's entry (templates/practice/Entry).
//
// A level is drawn in text, top row first, on the centre of a 13 x 13 board. A room's doors face every
// neighbouring room and every neighbouring secret room but a walled one, which its walls face instead; the
// shape follows from them. Each room's parent is its neighbour on a shortest way to the entrance.
#include <cstdio>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "scripts/make_content/Canvas.h"
#include "scripts/make_content/Content.h"
#include "scripts/make_content/UiJson.h"

namespace make_content {

namespace {

// '.' rock, 'S' entrance, 'o' a room, 's' secret, 'p' starter secret, 'u' super secret, 'w' walled secret,
// 'r' red secret.
const std::vector<std::vector<std::string>> kLevels = {
    {".........", ".........", "...ooo...", "..so.o...", "...oSo...", "...o.os..", "...ooo...", ".........",
     "........."},
    {".........", ".........", "...oso...", "...o.o...", "..ooSoo..", "..o..oo..", "..o..so..", "..ooo.o..",
     "........."},
    {".........", ".ooo.ooo.", ".o.s.o.o.", ".ooooo.o.", "..ooSooo.", "..so...s.", "...o...o.", "...ooooo.",
     "........."},
    {".........", "...o.o...", "...owo...", "...o.o...", "..ooSoo..", "..o...o..", "..oorooo.", "...oo....",
     "........."},
    {".........", ".........", "..ooooo..", "..o...o..", ".poSo.o..", "......o..", "....ooo..", "....o....",
     "....ou..."},
    {".........", ".ooo.ooo.", ".o.owo.o.", ".o.o.o.o.", ".ooSsooo.", ".o.....o.", ".o.ooo.o.", ".ooooooo.",
     "....u...."},
};

const std::map<char, std::string> kKinds = {{'S', "rooms/Start"},         {'s', "rooms/Secret"},
                                            {'p', "rooms/StarterSecret"}, {'u', "rooms/SuperSecret"},
                                            {'w', "rooms/BlockedSecret"}, {'r', "rooms/RedSecret"}};

constexpr int kLeft = 2, kTop = 10;  // the board cell of the text's top-left corner
const char* kDirections = "NESW";
const int kDx[4] = {0, 1, 0, -1}, kDy[4] = {1, 0, -1, 0};  // board directions, y up

bool IsSecret(char c) { return c == 's' || c == 'p' || c == 'u' || c == 'w' || c == 'r'; }
bool IsRoom(char c) { return c != '.'; }

struct Level {
    const std::vector<std::string>& rows;
    char At(int x, int y) const {  // board cell
        const int row = kTop - y, column = x - kLeft;
        if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
            column >= static_cast<int>(rows[row].size()))
            return '.';
        return rows[row][column];
    }
};

// The figure of a room from its doors and walls; empty with a message when no figure fits.
std::string Figure(const Level& level, int x, int y, std::string& problem) {
    const char self = level.At(x, y);
    std::string doors, walls;
    for (int d = 0; d < 4; ++d) {
        const char n = level.At(x + kDx[d], y + kDy[d]);
        if (!IsRoom(n)) continue;
        (n == 'w' && !IsSecret(self) ? walls : doors) += kDirections[d];
    }
    if (self == 'p' || self == 'u') {
        if (doors.size() != 1) problem = "a one-door secret room needs exactly one neighbour";
        return "figures/Cell_" + doors + "_Sealed";
    }
    if (IsSecret(self)) return "figures/Cell_NESW";
    if (doors.empty()) problem = "a room without a neighbour";
    if (walls.empty()) return "figures/Cell_" + doors;
    // The walled shapes: a dead end walled opposite, a corridor walled both sides, three doors and a wall.
    const std::map<std::string, std::string> walled = {
        {"N", "S"}, {"E", "W"}, {"S", "N"}, {"W", "E"}, {"NS", "EW"}, {"EW", "NS"},
        {"NES", "W"}, {"NEW", "S"}, {"ESW", "N"}, {"NSW", "E"}};
    const auto found = walled.find(doors);
    if (found == walled.end() || walls.find_first_not_of(found->second) != std::string::npos)
        problem = "no walled shape has doors " + doors + " and walls " + walls;
    return "figures/Cell_" + doors + "_Walled";
}

bool WriteLevel(const std::filesystem::path& file, int index, const Level& level) {
    struct Visit {
        int x, y, distance, px, py;
    };
    std::map<std::pair<int, int>, Visit> visited;
    std::queue<Visit> queue;
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y)
            if (level.At(x, y) == 'S') queue.push({x, y, 0, x, y});
    while (!queue.empty()) {
        const Visit v = queue.front();
        queue.pop();
        if (!visited.emplace(std::pair{v.x, v.y}, v).second) continue;
        for (int d = 0; d < 4; ++d) {
            const int nx = v.x + kDx[d], ny = v.y + kDy[d];
            if (IsRoom(level.At(nx, ny)) && !visited.count({nx, ny})) queue.push({nx, ny, v.distance + 1, v.x, v.y});
        }
    }
    Json rooms = Json::array();
    bool ok = true;
    for (int row = 0; row < static_cast<int>(level.rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(level.rows[row].size()); ++column) {
            const int x = kLeft + column, y = kTop - row;
            const char c = level.At(x, y);
            if (!IsRoom(c)) continue;
            std::string problem;
            const std::string figure = Figure(level, x, y, problem);
            const auto visit = visited.find({x, y});
            if (visit == visited.end()) problem = "not connected to the entrance";
            if (!problem.empty()) {
                std::fprintf(stderr, "tutorial level %d, cell (%d, %d): %s\n", index, x, y, problem.c_str());
                ok = false;
                continue;
            }
            Json holder = {{"type", "Room_GM_TypeHolder"}};
            if (kKinds.count(c)) holder["RoomType"] = kKinds.at(c);
            holder["Room_Figure"] = figure;
            holder["parentDirection"] = {visit->second.px - x, visit->second.py - y};
            holder["distance"] = visit->second.distance;
            Json room = Object("R" + std::to_string(x) + "_" + std::to_string(y), {holder});
            room["position"] = {x + 0.5, y + 0.5, 0};
            rooms.push_back(room);
        }
    return WriteJsonFile(file, Object("Level" + std::to_string(index), Json::array(), rooms)) && ok;
}

// A speaker's portrait: a face under a hat or a hood, 48 x 48.
Canvas Portrait(Rgba skin, Rgba hat, Rgba hair, bool lamp, bool ghost) {
    Canvas c(48, 48);
    const Rgba outline{20, 16, 24, 255}, eye{28, 24, 30, 255}, light{255, 230, 140, 255};
    c.FillCircle(24, 40, 20, outline);
    c.FillCircle(24, 40, 19, hat);  // shoulders
    c.FillCircle(24, 24, 15, outline);
    c.FillCircle(24, 24, 14, skin);
    c.FillRect(10, 24, 4, 12, hair);
    c.FillRect(34, 24, 4, 12, hair);
    if (ghost) {
        c.FillCircle(18, 24, 3, {230, 250, 255, 255});
        c.FillCircle(30, 24, 3, {230, 250, 255, 255});
        c.FillRect(18, 31, 12, 2, {40, 60, 90, 255});
    } else {
        c.FillRect(17, 23, 3, 3, eye);
        c.FillRect(28, 23, 3, 3, eye);
        c.FillRect(20, 31, 8, 2, {150, 70, 60, 255});
    }
    c.FillRect(8, 8, 32, 9, outline);  // the hat's crown and brim
    c.FillRect(9, 9, 30, 7, hat);
    c.FillRect(5, 15, 38, 3, outline);
    c.FillRect(6, 15, 36, 2, hat);
    if (lamp) {
        c.FillCircle(24, 12, 4, outline);
        c.FillCircle(24, 12, 3, light);
    }
    return c;
}

// A pointing finger with a small arc of motion.
Canvas Hand() {
    Canvas c(32, 32);
    const Rgba outline{20, 16, 24, 255}, skin{246, 214, 180, 255}, arc{255, 214, 64, 255};
    c.FillRect(13, 4, 7, 16, outline);
    c.FillRect(14, 5, 5, 15, skin);
    c.FillRect(9, 16, 16, 12, outline);
    c.FillRect(10, 17, 14, 10, skin);
    for (int i = 0; i < 8; ++i) c.Set(24 + i / 2, 6 + i, arc);
    return c;
}

Json DialogBox(const std::string& name, bool portraitLeft) {
    const std::string at = name + "/";
    const float portraitX = portraitLeft ? 0 : 396, holderX = portraitLeft ? 128 : 0;
    Json box = {{"type", "DialogMessageUI"},  {"messageHolder", at + "Holder"}, {"text", at + "Holder/Text"},
                {"SpeakerImage", at + "Frame/Portrait"}, {"speakerName", at + "Holder/Name"},
                {"PlaySound", name},         {"animator", at + "Frame/Portrait"}};
    return Object(
        name, {Rect(0.5f, 0, 0, 190, 516, 210), box, {{"type", "PlaySound"}, {"clip", "sounds/TextBlip"}}},
        {Object("Frame", {Rect(0, 0, portraitX, 90, 120, 120), Panel("sprites/ui/Panel", false)},
                {Object("Portrait", {Fill(8), Image(""), {{"type", "Animator"}, {"controller", "anim/Portrait"}}})}),
         Object("Holder", {Rect(0, 0, holderX, 0, 388, 210), Panel("sprites/ui/Panel")},
                {Object("Name", {Rect(0, 1, 14, -8, 360, 28), Text("", 21, "left", "middle", "#ffe080", false)}),
                 Object("Text", {Rect(0, 1, 14, -40, 360, 160), Text("", 20, "left", "top", "#f4eee0")})})});
}

Json DialogWindow() {
    Json window = Object(
        "DialogWindow",
        {Fill(), Image("", true, "#00000050"), {{"type", "InputListener"}, {"ListenerName", "Dialog"}, {"InputGroup", 60}},
         {{"type", "DialogWindowUI"}, {"background", "."}, {"dialogActors", {"Box0", "Box1"}}, {"textDelay", 0.03},
          {"soundDelay", 0.12}, {"SkipButton", "Skip"}}},
        {DialogBox("Box0", true), DialogBox("Box1", false),
         Object("Skip", {Rect(1, 0, -12, 410, 120, 44), Panel("sprites/ui/Button"), {{"type", "Button"}}},
                {Labelled(Object("Label", {Fill(), Text("", 18, "center", "middle", "#2a2420", false)}),
                          "Dialog_Skip")})});
    window["active"] = false;
    return window;
}

// A kind's button of the practice scene: its icon, and a golden frame while it is the kind played.
Json PracticeEntry() {
    return Object("Entry", {Rect(0, 1, 0, 0, 52, 52), Panel("sprites/ui/Panel"), {{"type", "Button"}}},
                  {Object("Chosen", {Fill(-3), Image("", false, "#ffe08070")}),
                   Object("Icon", {Fill(6), Image("")})});
}

}  // namespace

bool MakeTutorialContent(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& id, float ppu) {
        ok = SaveSprite(content, c, id, ppu, made) && ok;
    };
    save(Portrait({232, 196, 160, 255}, {196, 140, 60, 255}, {200, 200, 206, 255}, true, false), "sprites/speakers/Ada",
         48);
    save(Portrait({246, 214, 180, 255}, {70, 120, 180, 255}, {160, 90, 50, 255}, false, false), "sprites/speakers/Pip",
         48);
    save(Portrait({120, 150, 200, 200}, {40, 50, 80, 255}, {90, 110, 160, 200}, false, true), "sprites/speakers/Echo",
         48);
    save(Hand(), "sprites/tutorial/Hand", 32);
    for (size_t i = 0; i < kLevels.size(); ++i)
        ok = WriteLevel(content / "templates/tutorial" / ("Level" + std::to_string(i) + ".json"), static_cast<int>(i),
                        Level{kLevels[i]}) &&
             ok;
    ok = WriteJsonFile(content / "templates/windows/DialogWindow.json", DialogWindow()) && ok;
    ok = WriteJsonFile(content / "templates/practice/Entry.json", PracticeEntry()) && ok;
    return ok;
}

}  // namespace make_content
