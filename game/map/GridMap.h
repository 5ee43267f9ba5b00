// Converts between board cells and world positions. The object's world position is the corner of cell (0,0).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class GridMap : public engine::Component {
public:
    engine::Vec3 cellSize{1, 1, 0};

    void Read(engine::FieldReader& r) override;

    // The corner of the cell.
    engine::Vec3 CellToWorld(engine::Vec2Int cell) const;
    engine::Vec3 GetCellCenter(engine::Vec2Int cell) const;
    // The cell under a world point, rounding down (so points left of or below the origin give negative
    // cells).
    engine::Vec2Int WorldToCell(engine::Vec3 position) const;
};

}  // namespace game
