// What an achievement hands its hooks and its grants, and the two grants:
// - AchivementArgs: the level scene's player, board hub, progression and HUD at the moment it was made
//   (each empty outside the level scene, and empty again once its object is gone: check before use) and the
//   challenge registry;
// - Action_UnlockItem: adds an item to the unlocked-item registry (the challenge registry's
//   unlockController);
// - Action_UnlockChallenge: unlocks a challenge that is still locked and, when asked and a HUD is there,
//   announces it with an ItemUnlockedUI popup on the HUD's top layer.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class GameProgressionController;
class IGameHud;
class MainGameLevelMapController;
class Player;

class AchievmentAction {
public:
    struct AchivementArgs {
        engine::Ref<game::Player> Player;
        engine::Ref<MainGameLevelMapController> MainGame;
        engine::Ref<GameProgressionController> progression;
        engine::Ref<IGameHud> GameUIController;
        game::ChallengeRunController* challenges = nullptr;

        // The scene's singletons now, with that challenge registry.
        static AchivementArgs CreateAssetArgs(game::ChallengeRunController* challenges);
    };

    virtual ~AchievmentAction() = default;
    virtual void DoAction(const AchivementArgs& args) = 0;
};

class Action_UnlockItem : public AchievmentAction {
public:
    Action_UnlockItem(const engine::Template* item, bool invoke) : itemToUnlock(item), invokeEvents(invoke) {}

    const engine::Template* itemToUnlock;
    bool invokeEvents;

    void DoAction(const AchivementArgs& args) override;
};

class Action_UnlockChallenge : public AchievmentAction {
public:
    Action_UnlockChallenge(ChallengeRunData* unlocked, const engine::Template* popup, bool show)
        : challenge(unlocked), ui(popup), showPopup(show) {}

    ChallengeRunData* challenge;
    const engine::Template* ui;  // an ItemUnlockedUI template, or null
    bool showPopup;

    void DoAction(const AchivementArgs& args) override;
};

}  // namespace game
