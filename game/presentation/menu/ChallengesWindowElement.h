// ChallengesWindowElement: a challenge's tile on the challenge screen that leads to the preparation screen.
// It shows the challenge's name, the completed mark (`checkmark`) and, while the challenge is locked, the
// `locked` cover. The first tap selects the tile (its TouchSelectButton): an unlocked tile then shows the
// challenge's description in `descriptionText` (one line of the screen that its tiles share: the tile that
// loses the selection hides it before the next one fills it) and its `startButton`; a locked one shows
// nothing more. The start button names
// the challenge in the run-start agent (a normal run of the challenge's own campaign, or of the campaign the
// agent already names when the challenge has none) and opens the screen of `TransitionButton` (the one on
// its own object when not set).
//   {"type": "ChallengesWindowElement", "challenge": "challenges/Blind",
//    "ChallengeRunController": "challenges/Registry", "ChallengeRunDescriptionHolder": "challenges/Descriptions",
//    "checkmark": "Done", "locked": "Locked", "nameText": "Name",
//    "descriptionText": "Menu/ChallengesWindow/Description", "startButton": "Start"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class ChallengeRunDescriptionHolder;
class MainMenuUI_TransitionButton;
class TouchSelectButton;

class ChallengesWindowElement : public engine::Component {
public:
    engine::AssetRef<ChallengeRunData> challenge;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::Ref<TouchSelectButton> touchButton;  // found on its own object when it wakes
    engine::Ref<engine::GameObject> checkmark, locked;
    engine::Ref<engine::Text> nameText, descriptionText;
    engine::Ref<engine::Text> lockedText;  // hidden with the description; a locked tile shows its `locked` cover
    engine::Ref<engine::Button> startButton;
    engine::AssetRef<game::ChallengeRunDescriptionHolder> ChallengeRunDescriptionHolder;
    engine::Ref<MainMenuUI_TransitionButton> TransitionButton;

    void Read(engine::FieldReader& r) override;

    bool IsUnlocked() const { return isUnlocked; }
    bool IsCompleted() const { return isCompleted; }

    void OnSelect();
    void OnDeselect();
    // Only while this tile is the selected one: the agent's next run := this challenge, then the transition.
    void OnClick();

protected:
    void Awake() override;

private:
    bool isUnlocked = false;
    bool isCompleted = false;
};

}  // namespace game
