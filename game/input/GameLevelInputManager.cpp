// The tile cursor.
#include "game/input/GameLevelInputManager.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/GridMap.h"

namespace game {

// Keeps the cursor cell and its world points in step and raises one event for each change of cell.
void GameLevelInputManager::Read(engine::FieldReader& r) {
    r.Field("Grid", Grid);
    r.Field("Listener", Listener);
}

void GameLevelInputManager::Awake() {
    if (!Listener) Listener = GetComponent<InputListener>();
}

engine::Vec2Int GameLevelInputManager::CalculateTilePos(engine::Vec3 worldPoint) const {
    return Grid ? Grid->WorldToCell(worldPoint) : engine::Vec2Int::None();
}

void GameLevelInputManager::SetCurentTilePosition(engine::Vec2Int cell) {
    if (cell == CurentTileMousePosition) return;
    CurentTileMousePosition = cell;
    // Without a grid the cell still moves, but the world points keep their old values.
    if (Grid) {
        curentCell = Grid->CellToWorld(cell);
        curentCellCeneter = Grid->GetCellCenter(cell);
    }
    // Raised last, so handlers read the new cell and points together.
    TilePositionChanged.Invoke();
}

ENGINE_COMPONENT(GameLevelInputManager);

}  // namespace game
