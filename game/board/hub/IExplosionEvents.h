// The level's explosions as the board's effects see them. The explosion controller implements it; the room
// shake finds it in the scene, since the run (which owns explosions) builds on the board.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

// Where an explosion went off and every cell of its shape (cells off the map included).
struct ExplosionArea {
    engine::Vec2Int position;
    int range = 0;
    std::vector<engine::Vec2Int> areaHit;
};

class IExplosionEvents {
public:
    virtual ~IExplosionEvents() = default;

    // After every real explosion (onAfterExplosion) and every fake one (onAfterExplosion_fake); never called
    // once `owner` is destroyed.
    virtual void AddAfterExplosionListener(const engine::Object& owner,
                                           std::function<void(const ExplosionArea&)> listener) = 0;
};

}  // namespace game
