// GridLayoutGroup: places the active children of its object (those with a RectTransform) in a grid of equal
// cells, in child order, row by row from the top; each row is centred. The canvas applies it before it lays
// the children out, so children added at run time take their place in the next frame.
//   {"type": "GridLayoutGroup", "cellSize": [48, 48], "spacing": [8, 8], "constraintCount": 0}
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{64, 64};
    Vec2 spacing{0, 0};
    int constraintCount = 0;  // cells per row; 0: as many as fit the width (at least one)

    void Read(FieldReader& r) override;

    // Sets the children's anchors, pivots, sizes and positions inside `own` (the object's rectangle).
    void Arrange(const Rect& own) const;
};

}  // namespace engine
