// The achievements' context and grants.
#include "game/meta/achievements/AchievmentAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/ItemUnlockedUI.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Gathers what achievements may need from the running scene and carries out the two grants. The
// args are a snapshot: made before a level scene exists, they stay without its player and HUD.
// Both grants reach their registry through args.challenges, do nothing when it is null, and skip
// what is already unlocked.
AchievmentAction::AchivementArgs AchievmentAction::AchivementArgs::CreateAssetArgs(
    game::ChallengeRunController* challenges) {
    AchivementArgs args;
    args.Player = Player::instance;
    args.MainGame = MainGameLevelMapController::Instance;
    args.progression = GameProgressionController::Instance;
    args.challenges = challenges;
    // The HUD lives in the scene of whichever of them is there.
    const engine::Component* inScene = args.Player.Get();
    // Tried in the order player, hub, progression; with none of them there is no world to search,
    // and GameUIController stays empty.
    if (!inScene) inScene = args.MainGame.Get();
    if (!inScene) inScene = args.progression.Get();
    if (inScene) args.GameUIController = IGameHud::Find(inScene->world());
    return args;
}

void Action_UnlockItem::DoAction(const AchivementArgs& args) {
    if (!args.challenges) return;
    // The cast gives null for an unset unlockController as well as for one of another type, and
    // the item is then not added.
    if (auto* registry = dynamic_cast<UnlockControllerData_SO*>(args.challenges->unlockController.Get()))
        registry->AddUnlockedItems(itemToUnlock, invokeEvents);
}

void Action_UnlockChallenge::DoAction(const AchivementArgs& args) {
    if (!args.challenges || !challenge || args.challenges->IsChallangeUnlocked(challenge)) return;
    // Unlocked before the popup is considered, so a missing HUD or template costs only the
    // announcement, not the challenge.
    args.challenges->UnlockChallenge(challenge);
    IGameHud* hud = args.GameUIController.Get();
    if (!showPopup || !hud || !ui) return;
    engine::GameObject* layer = hud->GetCanvasHolder(IGameHud::UIRenderType::OnTopUI);
    if (auto* popup = hud->world().Instantiate<ItemUnlockedUI>(*ui, layer))
        popup->SetUp(MainLocalizationController::GetString("ItemUnlocked_NewChallenge"),
                     MainLocalizationController::GetString("challenge_name_" + challenge->Name), "", nullptr);
}

}  // namespace game
