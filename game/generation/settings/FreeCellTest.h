// Whether a cell lies on a map's board and holds no room, for the placement rules' inner loops.
//
// The test reads the map's bounds (the ones `LevelMap::IsInRange` tests) and grid once, when it is made, and
// keeps them in the test itself: a loop that also writes scores or lists would otherwise read them from the
// map again at every step, since the compiler cannot tell those writes leave the map alone. Make it for one
// loop over a map whose size does not change meanwhile.
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/core/Math.h"
#include "game/map/LevelMap.h"

namespace game {

class FreeCellTest {
public:
    explicit FreeCellTest(const LevelMap& map)
        : width_(Bound(map.LevelX, map.level.width())),
          height_(Bound(map.LevelY, map.level.height())),
          stride_(static_cast<size_t>(map.level.width())),
          cells_(width_ && height_ ? &map.level(0, 0) : nullptr) {}

    bool IsInRange(Vec2Int c) const {
        return static_cast<unsigned>(c.x) < width_ && static_cast<unsigned>(c.y) < height_;
    }
    bool IsFree(Vec2Int c) const {
        return IsInRange(c) && !cells_[static_cast<size_t>(c.y) * stride_ + static_cast<size_t>(c.x)];
    }

private:
    static unsigned Bound(int size, int allocated) {
        return static_cast<unsigned>(std::max(0, std::min(size, allocated)));
    }

    unsigned width_, height_;
    size_t stride_;
    Room* const* cells_;
};

}  // namespace game
