// The boss-rush step.
#include "game/run/bossrush/Progression_LoadBossRush.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/run/bossrush/BossRushController.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"
#include "game/run/progression/ProgressionBuses.h"

namespace game {

// Turns the step's settings into a running boss rush in two stages. DoAction replaces the previous
// controller, sizes the board and announces the border at once, then leaves a one-time listener
// that calls the new controller's SetUp when the fade-in has ended. The controller is shared
// through the static bossRush, which is empty whenever no controller could be made.
void Progression_LoadBossRush::Read(engine::FieldReader& r) {
    ProgressionAction::Read(r);
    r.Field("levelData", levelData);
    r.Required("GenerationParams", GenerationParams);
    r.Required("prefab", prefab);
    r.Field("levelSize", levelSize);
    r.Field("border_prefab", border_prefab);
    r.Field("useTimer", useTimer);
}

void Progression_LoadBossRush::Validate(engine::ContentProblems& problems) const {
    ProgressionAction::Validate(problems);
    // A rush without boards could never be won.
    if (GenerationParams.empty()) Problem(problems, "GenerationParams", "a boss rush needs at least one board");
    // Entries are checked one by one, so the problem names the index: an empty second entry is
    // reported as GenerationParams[1].
    for (size_t i = 0; i < GenerationParams.size(); ++i)
        if (!GenerationParams[i])
            Problem(problems, "GenerationParams[" + std::to_string(i) + "]", "every board needs its parameters");
    engine::GameObject* prototype = prefab ? prefab->Prototype() : nullptr;
    // The component is looked up on the template's prototype, so no instance is made for the
    // check.
    if (prototype && !prototype->GetComponent<BossRushController>())
        Problem(problems, "prefab", "the template has no BossRushController");
    // The limit is inclusive and holds for each side: 5x5 passes, 4x17 is reported.
    if (levelSize.x < 5 || levelSize.y < 5) Problem(problems, "levelSize", "a board needs at least 5x5 cells");
}

void Progression_LoadBossRush::DoAction(GameProgressionController& progression, MainGameLevelMapController* main) {
    // The old rush goes before any early return, and the reference is cleared, so a step that
    // makes no controller leaves no earlier one behind.
    if (BossRushController* old = bossRush.Get()) progression.world().Destroy(&old->gameObject());
    bossRush.Reset();
    if (!prefab) return;
    BossRushController* rush = progression.world().Instantiate<BossRushController>(*prefab);
    if (!rush) return;
    bossRush = rush;
    // Set before SetUp runs, which happens only later, in the listener.
    rush->useTimer = useTimer;
    // The size controller comes from the given board hub; without a hub the global instance is
    // used.
    GameMapSizeController* size = main ? main->GameMapSizeController.Get() : GameMapSizeController::Instance;
    if (size) size->UpdateToSize(levelSize);
    if (border_prefab) ProgressionBuses::NewBorder.Invoke(border_prefab);
    std::vector<const LevelGeneratorParams*> params;
    // The order is kept, as the boards follow the order of the entries.
    for (const auto& p : GenerationParams) params.push_back(p.Get());
    engine::Ref<BossRushController> created(rush);
    // The listener holds a reference it checks again, since the rush may be destroyed before the
    // fade-in ends; SetUp is then skipped.
    AddOneTimeListener(progression.transitionFadeInEnd, progression,
                       [created, params](GameProgressionController& p) {
                           if (BossRushController* c = created.Get()) c->SetUp(params, p);
                       });
}

std::string Progression_LoadBossRush::GetTransitionName(GameProgressionController&) {
    return MainLocalizationController::GetString(levelData ? levelData->NameKey() : kDefaultNameKey);
}

ENGINE_ASSET(Progression_LoadBossRush);

}  // namespace game
