// The challenge list of the main menu, built anew each time it is shown: a `prefab` tile
// (StartChallengeButton) for every challenge of the registry in its order, each showing whether it is
// completed and working only when it is unlocked; `ChallengeCounter` says how many are completed, as "2/7".
// The tiles start their runs through this list's registry and `mainGame` loader when their template names
// none.
//   {"type": "ChallengesMenuControlelr", "controller": "challenges/Registry", "prefab": "menu/ChallengeTile",
//    "ChallengeButtonsHolder": "Menu/Challenges/Tiles", "ChallengeCounter": "Menu/Challenges/Counter",
//    "mainGame": "Loader", "challengeButton": "Menu/Main/Buttons/Challenges"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ChallengeRunController;
class SceneLoader;

class ChallengesMenuControlelr : public engine::Component {
public:
    engine::AssetRef<ChallengeRunController> controller;
    engine::TemplateRef prefab;  // the tile
    engine::Ref<engine::GameObject> ChallengeButtonsHolder;
    engine::Ref<engine::Text> ChallengeDescription;  // designer data, not read
    engine::Ref<engine::Text> ChallengeCounter;
    engine::Ref<SceneLoader> mainGame;
    engine::Ref<engine::Button> challengeButton;  // the button that opens the list (the list rebuilds itself)
    engine::Ref<engine::GameObject> LoadingScreen;  // designer data, not used: the run start shows the menu's

    void Read(engine::FieldReader& r) override;

    void LoadChallengesMenu();

protected:
    void OnEnable() override;
};

}  // namespace game
