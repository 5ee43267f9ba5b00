// The menu's challenge list.
#include "game/presentation/menu/ChallengesMenuControlelr.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/menu/StartChallengeButton.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Rebuilds the challenge list on each enable. LoadChallengesMenu clears the holder, walks the
// registry in order, and makes and fills one tile per challenge. The completed and total numbers
// are tallied in the same pass, so the counter matches the tiles made.
void ChallengesMenuControlelr::Read(engine::FieldReader& r) {
    r.Field("controller", controller);
    r.Field("prefab", prefab);
    r.Field("ChallengeButtonsHolder", ChallengeButtonsHolder);
    r.Field("ChallengeDescription", ChallengeDescription);
    r.Field("ChallengeCounter", ChallengeCounter);
    r.Field("mainGame", mainGame);
    r.Field("challengeButton", challengeButton);
    r.Field("LoadingScreen", LoadingScreen);
}

// Each time the list is shown: a challenge may have been completed or unlocked since.
void ChallengesMenuControlelr::OnEnable() {
    LoadChallengesMenu();
}

void ChallengesMenuControlelr::LoadChallengesMenu() {
    engine::GameObject* holder = ChallengeButtonsHolder.Get();
    // Checked before anything is removed, so a missing part leaves the present tiles and the
    // counter text untouched.
    if (!holder || !prefab || !controller) return;
    // Clears all children of the holder, whatever they are, so anything else placed in it would go
    // too.
    for (const auto& child : holder->children()) {
        child->SetActive(false);  // out of the layout at once; gone at the end of the frame
        world().Destroy(child.get());
    }
    int completed = 0, all = 0;
    for (const auto& ref : controller->allChalanges) {
        ChallengeRunData* challenge = ref.Get();
        if (!challenge) continue;
        auto* tile = world().Instantiate<StartChallengeButton>(*prefab, holder);
        // Skipped before the tally: a challenge whose tile could not be made counts neither as
        // completed nor in the total.
        if (!tile) continue;
        tile->gameObject().name = challenge->Name;  // "Menu/Challenges/Tiles/Blind"
        // The registry and the loader are filled in before SetUP, so the tile has them when that
        // runs.
        if (!tile->ChallengeRunController) tile->ChallengeRunController.Set(controller.Get());
        if (!tile->loader) tile->loader = mainGame;
        const bool done = controller->IsChallengeComplete(challenge);
        tile->SetUP(challenge, done, controller->IsChallangeUnlocked(challenge));
        completed += done ? 1 : 0;
        ++all;
    }
    // Locked challenges are part of the total: seven tiles, some of them locked, with two
    // completed read "2/7".
    if (engine::Text* counter = ChallengeCounter.Get())
        counter->SetText(std::to_string(completed) + "/" + std::to_string(all));
}

ENGINE_COMPONENT(ChallengesMenuControlelr);

}  // namespace game
