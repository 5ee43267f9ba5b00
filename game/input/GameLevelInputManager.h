// The level's tile cursor and its input listener. The cursor cell (-1,-1) means no cell is selected; every
// change raises TilePositionChanged, which the cursor tile, the room highlight, the selected item's cursor
// and the camera follow. The board hub binds the listener's actions (use, alternative use, switch, trinket)
// to the cursor cell.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/input/InputListener.h"

namespace game {

class GridMap;

class GameLevelInputManager : public engine::Component {
public:
    engine::Ref<GridMap> Grid;
    engine::Ref<InputListener> Listener;  // the level's listener; own object's when not set
    engine::Vec2Int CurentTileMousePosition = engine::Vec2Int::None();
    engine::Vec3 curentCellCeneter;  // world point of the cursor cell's centre
    engine::Vec3 curentCell;         // world point of the cursor cell's corner
    engine::Event<> TilePositionChanged;

    void Read(engine::FieldReader& r) override;

    // Moves the cursor; an equal cell changes nothing and raises nothing. Any cell is taken.
    void SetCurentTilePosition(engine::Vec2Int cell);
    // The cell under a world point.
    engine::Vec2Int CalculateTilePos(engine::Vec3 worldPoint) const;

protected:
    void Awake() override;
};

}  // namespace game
