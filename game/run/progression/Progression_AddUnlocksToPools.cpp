// The unlocked items joining a fresh run's pools.
#include "game/run/progression/Progression_AddUnlocksToPools.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/IChallengeRegistry.h"
#include "game/run/progression/IUnlockedItems.h"

namespace game {

// Feeds the profile's unlocked items into the run's item pools, once its DoAction has established
// that the run is fresh and uses unlocks.
void Progression_AddUnlocksToPools::Read(engine::FieldReader& r) {
    ProgressionAction::Read(r);
    r.Required("UnlockControllerData_SO", UnlockControllerData_SO);
}

void Progression_AddUnlocksToPools::DoAction(GameProgressionController& progression,
                                             MainGameLevelMapController*) {
    const IChallengeRegistry* registry = progression.ChallengeRunController.Get();
    // On a continued run nothing is added. A missing challenge registry also ends the step, as
    // there is then nothing to ask whether unlocks count.
    if (progression.IsContinuedRun() || !registry || !registry->RunUsesUnlocks()) return;
    // The field holds a plain data asset, so the cast finds the interface at run time; an empty
    // field or an asset of another kind gives null.
    const auto* unlocks = dynamic_cast<const IUnlockedItems*>(UnlockControllerData_SO.Get());
    ItemPoolController* pools = progression.ItemPoolController.Get();
    if (!unlocks || !pools) return;
    const std::vector<const engine::Template*> items = unlocks->GetUnlockedItems();
    for (const engine::Template* item : items) pools->AddItemToPools(item);
    engine::Log::Info("Items added to pool: " + std::to_string(items.size()));
}

ENGINE_ASSET(Progression_AddUnlocksToPools);

}  // namespace game
