// The board's rectangle in the world, which the map camera fits and pans over.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace game {

// From the corner of cell (0, 0) to the far corner of the board's last cell, on the grid of the scene's board
// hub: the board is the map-size controller's size, else the size of the hub's level map. None while the scene
// has no hub with a grid, or no board size.
std::optional<engine::Rect> BoardWorldRect();

}  // namespace game
