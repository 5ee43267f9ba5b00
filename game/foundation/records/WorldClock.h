// The time now for the game's records: by the world's clock (tests set a manual one), else by the system's.
#pragma once

#include "engine/core/Clock.h"

namespace engine {
class World;
}

namespace game {

engine::DateTime UtcNow(const engine::World& world);

}  // namespace game
