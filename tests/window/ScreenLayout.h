// Checks of what a screen shows: the visible parts named by path patterns, as drawn (a text by the lines it
// laid out, anything else by its rectangle), must not overlap one another, must lie on the screen, and a text
// must fit its own rectangle. "board" names the board with its frame as the camera shows it, which must also
// lie inside the HUD's free area.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace window_tests {

struct ShownPart {
    std::string name;
    engine::Rect box;  // screen pixels
};

// Every active object that a pattern names: a path whose segments may end in '*' ("HUD/Game/Hearts/Heart*",
// "HUD/Game/Counters/*").
std::vector<ShownPart> ShownParts(const engine::World& world, const std::vector<std::string>& patterns);

// Fails the current test for every overlap, part off the screen, text outside its rectangle, and board
// outside the free area.
void ExpectNoOverlaps(const engine::World& world, const std::vector<std::string>& patterns);

}  // namespace window_tests
