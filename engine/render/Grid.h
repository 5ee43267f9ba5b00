// Grid: cells of a fixed size laid out from its object's position (and scale and rotation). Cell (0, 0) has
// its corner at the object's position; cells grow along +x and +y.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Grid : public Component {
public:
    Vec2 cellSize{1, 1};

    void Read(FieldReader& r) override;

    Vec3 CellToWorld(Vec2Int cell) const;         // the cell's corner
    Vec3 GetCellCenterWorld(Vec2Int cell) const;  // the cell's centre
    Vec2Int WorldToCell(Vec3 world) const;        // the cell that holds a world point
};

}  // namespace engine
