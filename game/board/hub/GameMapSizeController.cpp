// The board size and its background.
#include "game/board/hub/GameMapSizeController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/map/GridMap.h"

namespace game {

// Paints the board background for a given size and passes that size to level generation.
// UpdateToSize sets the generation fields and then repaints, while Start repaints without touching
// generation. Both paths look up missing controllers first, on the own object and then through the
// hub.
void GameMapSizeController::Read(engine::FieldReader& r) {
    r.Field("tilemapController", tilemapController);
    r.Field("LevelGenerationController", LevelGenerationController);
    r.Field("normalTile", normalTile);
    r.Field("redTile", redTile);
    r.Field("curentMapSize", curentMapSize);
    r.Field("paintOnStart", paintOnStart);
}

void GameMapSizeController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(this);
        // Returning here keeps Instance on the first component.
        return;
    }
    Instance = this;
}

void GameMapSizeController::Start() {
    if (paintOnStart) UpdateTilemap(curentMapSize);
}

void GameMapSizeController::FetchControllers() {
    // References that are already set, by data or by an earlier call, are kept; later sources fill
    // in what is still empty.
    if (!tilemapController) tilemapController = GetComponent<GameTilemapController>();
    if (!LevelGenerationController)
        LevelGenerationController = GetComponent<game::LevelGenerationController>();
    // The board's controllers may live below the hub's object.
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance) {
        if (!tilemapController) tilemapController = main->GameTilemapController;
        if (!LevelGenerationController) LevelGenerationController = main->LevelGenerationController;
    }
}

void GameMapSizeController::UpdateToSize(engine::Vec2Int size) {
    FetchControllers();
    if (LevelGenerationController) {
        LevelGenerationController->LargeMapSize = size;
        LevelGenerationController->isLargeMap = true;
        // Integer division gives the middle cell of an odd size: 13 by 13 starts at (6,6).
        LevelGenerationController->LargeMapStart = {size.x / 2, size.y / 2};
    }
    UpdateTilemap(size);
}

void GameMapSizeController::UpdateTilemap(engine::Vec2Int size) {
    curentMapSize = size;
    // Repeated here because Start comes in without passing through UpdateToSize.
    FetchControllers();
    engine::Tilemap* background = tilemapController ? tilemapController->beckgroundTilemap.Get() : nullptr;
    if (!background) return;
    // Without clearing, going to a smaller board would leave the old tiles and frame outside the
    // new one.
    background->ClearAllTiles();
    MainGameLevelMapController* main = MainGameLevelMapController::Instance;
    const GridMap* grid = main ? main->grid.Get() : nullptr;
    // For 13 by 13 both loops run from -1 to 13, which makes 225 tiles: 169 inside and 56 in the
    // ring.
    for (int x = -1; x <= size.x; ++x)
        for (int y = -1; y <= size.y; ++y) {
            const bool ring = x == -1 || y == -1 || x == size.x || y == size.y;
            // The tile goes where the board grid's cell centre falls on the tilemap, so the two
            // need not share cell coordinates. Without a grid the coordinates are used directly.
            const engine::Vec2Int cell =
                grid ? background->WorldToCell(grid->GetCellCenter({x, y})) : engine::Vec2Int{x, y};
            background->SetTile(cell, ring ? redTile.Get() : normalTile.Get());
        }
}

ENGINE_COMPONENT(GameMapSizeController);

}  // namespace game
