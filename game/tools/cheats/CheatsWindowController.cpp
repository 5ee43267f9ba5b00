// The options window's cheat switches.
#include "game/tools/cheats/CheatsWindowController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/tools/cheats/CheatsSaveLoadDataHolder.h"

namespace game {

// Ties each toggle to one bool of the stored cheats record, so the options window edits that
// record directly.
void CheatsWindowController::Read(engine::FieldReader& r) {
    r.Field("infHp", infHp);
    r.Field("infGold", infGold);
    r.Field("showRooms", showRooms);
}

void CheatsWindowController::Start() {
    controller = SaveLoadController::Instance;
    CheatsSaveLoadDataHolder* holder = nullptr;
    if (!controller || !controller->TryGetSaveLoadComponent(holder)) return;
    cheats = holder;
    CheatsData& record = holder->GetSaveData();
    // The member pointer tells which bool a toggle stands for. `record` is used only while
    // binding; the lasting listener fetches the record again through `cheats`.
    auto bind = [this, &record](engine::Ref<engine::Toggle>& toggle, bool CheatsData::*field) {
        if (!toggle) return;
        // Set before the listener is added, so showing the stored value does not write it back.
        toggle->SetIsOn(record.*field, false);
        toggle->onValueChanged.Add(*this, [this, field](bool on) {
            if (cheats) cheats->GetSaveData().*field = on;
        });
    };
    bind(infHp, &CheatsData::infHP);
    bind(infGold, &CheatsData::infGold);
    bind(showRooms, &CheatsData::showRooms);
}

ENGINE_COMPONENT(CheatsWindowController);

}  // namespace game
