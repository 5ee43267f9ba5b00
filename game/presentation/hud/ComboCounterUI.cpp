// The combo counter.
#include "game/presentation/hud/ComboCounterUI.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerRoomRewardController.h"

namespace game {

// Mirrors the player's combo step in a text: Start finds the reward controller through the player
// and subscribes, and UpdateText rereads the value at each change.
void ComboCounterUI::Read(engine::FieldReader& r) {
    r.Field("ComboText", ComboText);
}

void ComboCounterUI::Start() {
    if (Player::instance) PlayerRoomRewardController = Player::instance->roomRewardController;
    if (PlayerRoomRewardController)
        PlayerRoomRewardController->onComboChanged.Add(*this, [this] { UpdateText(); });
    // The event reports only changes, so the first value is written here.
    UpdateText();
}

void ComboCounterUI::UpdateText() {
    if (ComboText && PlayerRoomRewardController)
        ComboText->SetText(std::to_string(PlayerRoomRewardController->curentCombo));
}

ENGINE_COMPONENT(ComboCounterUI);

}  // namespace game
