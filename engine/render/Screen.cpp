// The screen size as the rest of the engine reads it.
#include "engine/render/Screen.h"

#include "engine/core/World.h"

namespace engine {

Vec2Int ScreenSize(const World& world) {
    const Screen* screen = world.Service<Screen>();
    return screen ? screen->size() : kDefaultScreenSize;
}

}  // namespace engine
