// The magic wand's agent of a continued run.
#include "game/run/progression/MagicWand_SaveLoadController.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/run/items/behaviours/MagicWand_Agent.h"
#include "game/run/progression/IChallengeRegistry.h"

namespace game {

// Watches for the run to start and re-creates the wand agent when the save calls for it. Start
// hooks OnRunStarted to the registry's ChallengeStarted event, and OnRunStarted checks the save's
// part before it instantiates the prefab. The profile store must therefore be fetched in Start,
// before the event is raised.
void MagicWand_SaveLoadController::Read(engine::FieldReader& r) {
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("prefab", prefab);
}

void MagicWand_SaveLoadController::Start() {
    // The name before :: is looked up as a type, so the class is found although the member has the
    // same name.
    SaveLoadController = SaveLoadController::Instance;
    if (ChallengeRunController)
        ChallengeRunController->ChallengeStarted.Add(*this, [this](ChallengeRunData*) { OnRunStarted(); });
}

void MagicWand_SaveLoadController::OnRunStarted() {
    GameLevelSaveLoadController* runSave = nullptr;
    if (!SaveLoadController || !SaveLoadController->TryGetSaveLoadComponent(runSave) || !prefab) return;
    std::shared_ptr<MagicWand_SaveData> part;
    // A part without remembered kinds counts the same as no part: no agent is made.
    if (!runSave->GetSaveData().TryGetData("MagicWand_SaveData", part) || !part->hasUnlocks) return;
    // One agent a scene: a second one would uncover every kind twice.
    if (!MagicWand_Agent::Instance) world().Instantiate(*prefab);
}

ENGINE_COMPONENT(MagicWand_SaveLoadController);

}  // namespace game
