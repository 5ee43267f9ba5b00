// Continuing the saved run, or starting a new one.
#include "game/run/progression/BootRunStart.h"

#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/progression/ChallengeRunController.h"

namespace game {

// Picks the run to play at start: the saved one if its campaign and challenge can still be found,
// else a new run without a challenge. Both ways start the run on ChallengeRunController first and
// set its default_compain after.
void BootRunStart::Read(engine::FieldReader& r) {
    r.Required("ChallengeRunController", ChallengeRunController);
    r.Required("newRunCampaign", newRunCampaign);
}

void BootRunStart::ChooseRun() {
    // The null check must come first, as TryContinueSavedRun uses ChallengeRunController
    // unchecked.
    if (!ChallengeRunController || TryContinueSavedRun()) return;
    ChallengeRunController->OnChallengeRunStart(nullptr);
    ChallengeRunController->default_compain = newRunCampaign;
}

bool BootRunStart::TryContinueSavedRun() {
    SaveLoadController* store = SaveLoadController::Instance;
    GameLevelSaveLoadController* run = nullptr;
    if (!store || !store->TryGetSaveLoadComponent(run) || !run->HasSaveData()) return false;
    std::shared_ptr<ProgressionSaveData> part;
    CompainLevelsData_SO* campaign = nullptr;
    ChallengeRunData* challenge = nullptr;
    // Without a progression part, or with one that names no campaign, campaign stays null and the
    // save is rejected below.
    if (run->GetSaveData().TryGetData("GameLevelProgressionSave", part) && part->hasCampaign) {
        for (CompainLevelsData_SO* c : world().content().assets().All<CompainLevelsData_SO>())
            if (c->CampaignName == part->curentCampaign) campaign = c;
        if (part->hasChallenge) challenge = ChallengeRunController->GetChallenge(part->curentChallengeID);
    }
    // A campaign is found only after part was loaded, so reading part here cannot hit null. A
    // known campaign with an unknown challenge is rejected too.
    if (!campaign || (part->hasChallenge && !challenge)) {
        engine::Log::Warning("The saved run names a campaign or challenge the game lacks; a new run starts");
        run->DeleteSaveData(*store);
        return false;
    }
    ChallengeRunController->OnChallengeRunStart(challenge);
    ChallengeRunController->default_compain.Set(campaign);
    return true;
}

ENGINE_COMPONENT(BootRunStart);

}  // namespace game
