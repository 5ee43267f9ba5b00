// The grid placement of a layout group's children.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Reads the grid's settings and places the children by overwriting their anchors, pivot, size and
// position, so values set on them by hand do not survive Arrange.
void GridLayoutGroup::Read(FieldReader& r) {
    r.Field("cellSize", cellSize);
    r.Field("spacing", spacing);
    r.Field("constraintCount", constraintCount);
    if (cellSize.x <= 0 || cellSize.y <= 0) r.Error("cellSize", "must be above 0 on both axes");
    if (constraintCount < 0) r.Error("constraintCount", "must be 0 or more");
}

void GridLayoutGroup::Arrange(const Rect& own) const {
    std::vector<RectTransform*> cells;
    for (auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
    if (cells.empty()) return;
    const Vec2 pitch = cellSize + spacing;
    // One spacing is added to the width because n cells have only n - 1 gaps. Cells of 64 with
    // spacing 8 in a width of 208 give 216 / 72 = 3 columns.
    const int fit = static_cast<int>(std::floor((own.width + spacing.x) / pitch.x));
    const int columns = constraintCount > 0 ? constraintCount : std::max(1, fit);
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // The last row may be shorter and is centred by its own width. With 4 children in those 3
        // columns, the last has a row width of 64 and lands at x = 72 + 32 = 104, the middle of
        // 208.
        const int inRow = std::min(columns, count - row * columns);
        const float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
        RectTransform& cell = *cells[static_cast<size_t>(i)];
        cell.anchorMin = cell.anchorMax = {0, 1};  // from the top-left corner
        cell.pivot = {0.5f, 0.5f};
        cell.sizeDelta = cellSize;
        cell.anchoredPosition = {(own.width - rowWidth) / 2 + column * pitch.x + cellSize.x / 2,
                                 -(row * pitch.y + cellSize.y / 2)};
    }
}

ENGINE_COMPONENT(GridLayoutGroup);

}  // namespace engine
