// Cell and world conversions.
#include "engine/render/Grid.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Converts between cell coordinates and world points through the object's transform, so moving,
// rotating or scaling the object carries all its cells along.
void Grid::Read(FieldReader& r) {
    r.Field("cellSize", cellSize);
    if (cellSize.x <= 0 || cellSize.y <= 0) r.Error("cellSize", "must be above 0 on both axes");
}

Vec3 Grid::CellToWorld(Vec2Int cell) const {
    return transform().TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

Vec3 Grid::GetCellCenterWorld(Vec2Int cell) const {
    return transform().TransformPoint({(cell.x + 0.5f) * cellSize.x, (cell.y + 0.5f) * cellSize.y, 0});
}

Vec2Int Grid::WorldToCell(Vec3 world) const {
    const Vec3 local = transform().InverseTransformPoint(world);
    // Floor, not a plain cast, keeps cells left of or below the origin apart: local x -0.5 at cell
    // width 1 gives -1, where truncation would give 0.
    return {static_cast<int>(std::floor(local.x / cellSize.x)),
            static_cast<int>(std::floor(local.y / cellSize.y))};
}

ENGINE_COMPONENT(Grid);

}  // namespace engine
