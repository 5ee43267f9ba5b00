// The time now for the game's records: by the world's clock (tests set a manual one), else by the system's;
// in UTC or as local wall time.
#pragma once

#include "engine/core/Clock.h"

namespace engine {
class World;
}

namespace game {

engine::DateTime UtcNow(const engine::World& world);
// The local wall time now, as a DateTime whose UTC fields read as the local date and time (ToCalendar with
// offset 0 gives the local calendar).
engine::DateTime LocalNow(const engine::World& world);

}  // namespace game
