// Cell and world conversions of the board.
#include "game/map/GridMap.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Converts by scaling with the cell size and offsetting by the object's position, which is read on
// each call, so a moved board is followed at once.
void GridMap::Read(engine::FieldReader& r) {
    r.Field("cellSize", cellSize);
}

engine::Vec3 GridMap::CellToWorld(engine::Vec2Int cell) const {
    const engine::Vec3 p = transform().position();
    return {p.x + cellSize.x * cell.x, p.y + cellSize.y * cell.y, p.z};
}

engine::Vec3 GridMap::GetCellCenter(engine::Vec2Int cell) const {
    const engine::Vec3 p = transform().position();
    return {p.x + cellSize.x * cell.x + cellSize.x / 2, p.y + cellSize.y * cell.y + cellSize.y / 2,
            p.z + cellSize.z / 2};
}

engine::Vec2Int GridMap::WorldToCell(engine::Vec3 position) const {
    const engine::Vec3 p = transform().position();
    // A plain cast would round towards zero: with origin 0 and size 1, x = -0.25 must give cell
    // -1, not 0.
    return {static_cast<int>(std::floor((position.x - p.x) / cellSize.x)),
            static_cast<int>(std::floor((position.y - p.y) / cellSize.y))};
}

ENGINE_COMPONENT(GridMap);

}  // namespace game
