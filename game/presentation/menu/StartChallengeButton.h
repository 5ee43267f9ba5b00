// A challenge's tile in the challenge list, and the button that starts a new run of it (a new run replaces
// the saved one). SetUP shows the challenge: its name, its description line, the completed mark (`Cross`
// and `EX` together), and the button works only when the challenge is unlocked. With `backText` set,
// pointing at the tile shows the challenge's name and description in that panel as well.
//   {"type": "StartChallengeButton", "cahllengeName": "Name", "description": "Description", "Cross": "Done",
//    "EX": "Done/Mark", "ChallengeRunDescriptionHolder": "challenges/Descriptions", "Campaign": "campaigns/Normal_C"}
// The list that creates the tiles gives them its registry, scene loader and menu when they name none. With
// `startOnClick` (the default) a click starts the run at once; without it (the flow with a preparation
// screen) a click names the challenge in the run-start agent and opens the screen of the transition button
// on its object, and the start comes later through OnClick.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class ChallengeRunDescriptionHolder;
class CompainLevelsData_SO;
class ItemDescriptionTextController;
class MainMenuUIController;
class SceneLoader;

class StartChallengeButton : public engine::Component,
                             public engine::PointerEnterHandler,
                             public engine::PointerExitHandler {
public:
    engine::AssetRef<game::ChallengeRunData> ChallengeRunData;
    engine::AssetRef<game::ChallengeRunDescriptionHolder> ChallengeRunDescriptionHolder;
    engine::AssetRef<CompainLevelsData_SO> Campaign;  // what a challenge without a campaign of its own plays
    engine::Ref<ItemDescriptionTextController> backText;  // optional hover panel
    engine::Ref<engine::Image> image;                     // designer data, not read
    engine::Ref<engine::Button> Button;                   // own object's when not set
    engine::Ref<engine::GameObject> Cross, EX;            // the completed mark
    engine::Ref<engine::Text> cahllengeName;
    engine::Ref<engine::Text> description;  // the challenge's description line, when the tile has one
    engine::Ref<game::MainMenuUIController> MainMenuUIController;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::Ref<SceneLoader> loader;
    bool isCompleted = false;
    bool isUnlocked = false;
    bool startOnClick = true;

    void Read(engine::FieldReader& r) override;

    void SetUP(game::ChallengeRunData* data, bool completed, bool unlocked);
    void EnableButton();
    void DisableButton();
    // Starts a new run of the challenge.
    void OnClick();
    // The run-start agent's run := the challenge (its campaign stays), then the transition button's screen
    // opens; nothing without an agent.
    void SetAgent();

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    engine::Button* TheButton();  // Button, found on its own object when not set
};

}  // namespace game
