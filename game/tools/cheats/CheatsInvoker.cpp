// Turning the stored cheats on for a level scene.
#include "game/tools/cheats/CheatsInvoker.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/run/player/Player.h"
#include "game/tools/cheats/CheatsSaveLoadDataHolder.h"

namespace game {

// Activates the switched-on cheats at the start of the scene and deactivates the whole list at its
// end, gathering the current map, player and record anew each time.
void CheatsInvoker::Read(engine::FieldReader& r) { r.Field("cheats", cheats); }

Cheat::CheatActivationData CheatsInvoker::ActivationData() const {
    Cheat::CheatActivationData data;
    data.cheatsData = saveData ? &saveData->GetSaveData() : nullptr;
    data.main = MainGameLevelMapController::Instance;
    data.player = Player::instance;
    return data;
}

void CheatsInvoker::Start() {
    if (SaveLoadController* store = SaveLoadController::Instance) {
        CheatsSaveLoadDataHolder* holder = nullptr;
        if (store->TryGetSaveLoadComponent(holder)) saveData = holder;
    }
    // Built after the holder is looked up, because the switches are read through saveData.
    const Cheat::CheatActivationData data = ActivationData();
    for (const auto& ref : cheats) {
        Cheat* cheat = ref.Get();
        if (!cheat || !cheat->CanActivate(data)) continue;
        // Marked before the activation, so the run already counts as a cheat run when the effect
        // begins.
        CheatRunMark::MarkCheatUsed(cheat->id);
        cheat->Activate(data);
    }
}

void CheatsInvoker::OnDestroy() {
    const Cheat::CheatActivationData data = ActivationData();
    // The switches are not asked here: one turned off since the start would otherwise leave its
    // cheat active.
    for (const auto& ref : cheats)
        if (Cheat* cheat = ref.Get()) cheat->Deactivate(data);
}

ENGINE_COMPONENT(CheatsInvoker);

}  // namespace game
