// The board size of the scene and the board's background: rock under every cell with a red frame one cell
// outside the board. Enlarging the board (a progression step, the boss rush) goes through UpdateToSize, which
// also tells level generation the new size and start cell.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Tilemap.h"

namespace game {

class GameTilemapController;
class LevelGenerationController;

class GameMapSizeController : public engine::Component {
public:
    static inline GameMapSizeController* Instance = nullptr;

    // Own object's when not set, else the board hub's.
    engine::Ref<game::GameTilemapController> tilemapController;
    engine::Ref<game::LevelGenerationController> LevelGenerationController;
    engine::AssetRef<engine::Tile> normalTile, redTile;
    engine::Vec2Int curentMapSize{13, 13};
    // The scene's background is the one painted for `curentMapSize` when the scene starts (in place of a
    // tilemap painted by hand).
    bool paintOnStart = false;

    void Read(engine::FieldReader& r) override;

    // Generation builds boards of that size from its centre cell, and the background follows.
    void UpdateToSize(engine::Vec2Int size);
    // Paints the background: the cells from (-1,-1) to `size`, both inclusive, the outer ring red.
    void UpdateTilemap(engine::Vec2Int size);

protected:
    // The first one registers; a later one removes its own component.
    void Awake() override;
    void Start() override;
    void OnDisable() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    void FetchControllers();
};

}  // namespace game
