// The level's tile cursor and its input listener. The cursor cell (-1,-1) means no cell is selected; every
// change raises TilePositionChanged, which the cursor tile and the selected item follow.
//
// Minimal for now: the cursor and its event, and the listener the board hub binds. The touch input's owner
// completes it (cell under a world point, directional stepping, taps and holds).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/presentation/InputListener.h"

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

protected:
    void Awake() override;
};

}  // namespace game
