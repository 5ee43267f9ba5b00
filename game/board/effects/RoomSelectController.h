// The hover highlight: the room under the cursor plays its "IsSelected" animation and the HUD's room info
// names its kind, with the found and total count of a secret kind. It starts once the first drawing of the
// scene has ended. Any cell of a large room highlights the whole room.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class GameLevelInputManager;
class MainGameLevelMapController;

class RoomSelectController : public engine::Component {
public:
    engine::Ref<game::GameLevelInputManager> gameLevelInputManager;            // the hub's when not set
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;  // the hub when not set
    engine::Vec2Int lastPos = engine::Vec2Int::None();                         // the cell handled last
    engine::Ref<engine::Component> RoomInfoUI;  // an IRoomInfoPanel, found in the scene when it starts
    float iconIncreace = 0;                     // passed on to the room views
    bool renderFinished = false;                // stays set once the first drawing has ended

    void Read(engine::FieldReader& r) override;

    void OnTilePosUpdate();
    void UpdateRoom(engine::Vec2Int cell);
    void RemoveInfoText();
    // Clears the info text and waits for the next drawing's end.
    void LevelFinish();

protected:
    void Start() override;
};

}  // namespace game
