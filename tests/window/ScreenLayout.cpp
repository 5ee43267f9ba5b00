// What the screen shows, and the checks on it.
#include "tests/window/ScreenLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/camera/BoardWorldRect.h"

namespace window_tests {

namespace {

// Turns path patterns into the screen boxes of visible parts and checks those boxes against the
// screen and one another. ShownParts splits each pattern, has Collect walk the object tree and
// returns named boxes; ExpectNoOverlaps compares them in pairs, passing over a part and its own
// descendants. The word board stands for the game board, whose box is projected through the main
// camera. Mismatches are recorded as gtest expectations, so checking goes on after a failure.
constexpr float kSlack = 1;  // pixels of rounding allowed

// A star is a wildcard only at the end: Heart* matches Heart and Heart12, and a lone star matches
// any name.
bool Matches(const std::string& pattern, const std::string& name) {
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == name;
}

// Goes down one level of children per segment; an inactive child is skipped with everything below
// it.
void Collect(engine::GameObject& object, const std::vector<std::string>& segments, size_t at,
             std::vector<engine::GameObject*>& out) {
    if (at == segments.size()) {
        out.push_back(&object);
        return;
    }
    for (auto& child : object.children())
        if (child->activeSelf() && Matches(segments[at], child->name)) Collect(*child, segments, at + 1, out);
}

// Starts from the root's name, giving the full path that Within needs to recognise ancestors.
std::string PathOf(const engine::GameObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
}

std::string Describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f) %.0f x %.0f", r.x, r.y, r.width, r.height);
    return text;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Touching edges give 0 and separate boxes a negative value. Boxes spanning 0 to 100 and 99 to 200
// share 1 pixel, which is allowed; a start at 98 shares 2, which counts if the other axis overlaps
// too.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

// Whether one part is drawn on the other (a panel's text on the panel).
bool Within(const std::string& a, const std::string& b) {
    // The added slash keeps Menu/Item from passing as the parent of Menu/Items. Equal paths are
    // not within each other, so patterns that name one object twice make it overlap itself.
    return a.compare(0, b.size() + 1, b + "/") == 0 || b.compare(0, a.size() + 1, a + "/") == 0;
}

std::optional<engine::Rect> BoardOnScreen(const engine::World& world) {
    const std::optional<engine::Rect> board = game::BoardWorldRect();
    const engine::Camera* camera = engine::Camera::Main(world);
    if (!board || !camera) return std::nullopt;
    const float frame = 2;  // the board's frame reaches two cells beyond its edge
    // A 10 x 8 board at (0, 0) is projected from its corners (-2, -2) and (12, 10).
    const engine::Vec3 a = camera->WorldToScreenPoint({board->x - frame, board->y - frame, 0});
    const engine::Vec3 b =
        camera->WorldToScreenPoint({board->x + board->width + frame, board->y + board->height + frame, 0});
    return engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace

std::vector<ShownPart> ShownParts(const engine::World& world, const std::vector<std::string>& patterns) {
    std::vector<ShownPart> parts;
    for (const std::string& pattern : patterns) {
        if (pattern == "board") {
            if (std::optional<engine::Rect> board = BoardOnScreen(world)) parts.push_back({"board", *board});
            continue;
        }
        std::vector<std::string> segments;
        std::stringstream split(pattern);
        for (std::string s; std::getline(split, s, '/');) segments.push_back(s);
        // The literal start of the path names one object; the rest is matched below it.
        size_t literal = 0;
        std::string start;
        while (literal + 1 < segments.size() && segments[literal].find('*') == std::string::npos) {
            start += (literal ? "/" : "") + segments[literal];
            ++literal;
        }
        std::vector<engine::GameObject*> found;
        // A path that leads nowhere adds no part and no failure, so a test that needs the part
        // must check for it separately.
        if (engine::GameObject* base = world.Find(start)) Collect(*base, segments, literal, found);
        for (engine::GameObject* o : found) {
            // Collect tests only the objects below the base, so an inactive base or ancestor is
            // caught here.
            if (!o->activeInHierarchy()) continue;
            const auto* rect = o->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            engine::Rect box = rect->ScreenRect();
            if (const auto* text = o->GetComponent<engine::Text>()) {
                if (text->text().empty() || text->lastLayout().bounds.width <= 0) continue;  // nothing drawn
                const engine::Rect drawn = text->lastLayout().bounds;
                EXPECT_TRUE(Inside(drawn, box)) << PathOf(*o) << ": its text " << Describe(drawn)
                                                << " does not fit its rectangle " << Describe(box);
                // The drawn text now stands for the part, so the empty margin of its rectangle may
                // lie over a neighbour.
                box = drawn;
            }
            parts.push_back({PathOf(*o), box});
        }
    }
    return parts;
}

void ExpectNoOverlaps(const engine::World& world, const std::vector<std::string>& patterns) {
    const std::vector<ShownPart> parts = ShownParts(world, patterns);
    const engine::Vec2Int size = engine::ScreenSize(world);
    const engine::Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    for (size_t i = 0; i < parts.size(); ++i) {
        // The board is exempt here and is held to the HUD's free area below instead.
        EXPECT_TRUE(parts[i].name == "board" || Inside(parts[i].box, screen))
            << parts[i].name << " " << Describe(parts[i].box) << " is not all on the screen";
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(!Within(parts[i].name, parts[j].name) && Overlap(parts[i].box, parts[j].box))
                << parts[i].name << " " << Describe(parts[i].box) << " overlaps " << parts[j].name << " "
                << Describe(parts[j].box);
    }
    engine::GameObject* area = world.Find("HUD/Game/BoardArea");
    const std::optional<engine::Rect> board = BoardOnScreen(world);
    // Applies only when the caller asked for the board and both it and the HUD's area exist.
    if (area && board && std::find(patterns.begin(), patterns.end(), "board") != patterns.end()) {
        EXPECT_TRUE(Inside(*board, area->GetComponent<engine::RectTransform>()->ScreenRect()))
            << "the board " << Describe(*board) << " is not inside the HUD's free area";
    }
}

}  // namespace window_tests
