// The screen size as the rest of the engine reads it.
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Vec2Int ScreenSize(const World& world) {
    const Screen* screen = world.Service<Screen>();
    return screen ? screen->size() : kDefaultScreenSize;
}

Vec2Int LargestFit(Vec2Int shape, Vec2Int available) {
    if (shape.x <= 0 || shape.y <= 0) return {std::max(1, available.x), std::max(1, available.y)};
    // The height fills the display unless the width would overflow it; then the width does.
    const long long w = available.x, h = available.y;
    Vec2Int fit{static_cast<int>(h * shape.x / shape.y), static_cast<int>(h)};
    if (fit.x > w) fit = {static_cast<int>(w), static_cast<int>(w * shape.y / shape.x)};
    return {std::max(1, fit.x), std::max(1, fit.y)};
}

}  // namespace engine
