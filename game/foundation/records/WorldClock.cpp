// The world's clock with the system clock as its fallback.
#include "game/foundation/records/WorldClock.h"

#include "engine/core/World.h"

namespace game {

engine::DateTime UtcNow(const engine::World& world) {
    const engine::Clock* clock = world.Service<engine::Clock>();
    return clock ? clock->UtcNow() : engine::SystemClock().UtcNow();
}

engine::DateTime LocalNow(const engine::World& world) {
    const engine::Clock* clock = world.Service<engine::Clock>();
    const engine::SystemClock system;
    if (!clock) clock = &system;
    const engine::DateTime now = clock->UtcNow();
    return now.AddSeconds(clock->LocalOffsetMinutes(now) * 60.0);
}

}  // namespace game
