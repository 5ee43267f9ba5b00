// The board's world rectangle.
#include "game/presentation/camera/BoardWorldRect.h"

#include "game/board/hub/GameMapSizeController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"

namespace game {

// Measures the board in world units by mapping two of its grid corners through the hub's grid; the
// size is read afresh on each call.
std::optional<engine::Rect> BoardWorldRect() {
    const MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    if (!main || !main->grid) return std::nullopt;
    engine::Vec2Int cells;
    if (GameMapSizeController::Instance)
        cells = GameMapSizeController::Instance->curentMapSize;
    else if (main->LevelMap)
        cells = {main->LevelMap->LevelX, main->LevelMap->LevelY};
    else
        return std::nullopt;
    const engine::Vec2 from = main->grid->CellToWorld({0, 0}).xy();
    // The size used as a cell is one past the last: on an 8 by 6 board, cell (8, 6) starts where
    // cell (7, 5) ends.
    const engine::Vec2 to = main->grid->CellToWorld(cells).xy();
    return engine::Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace game
