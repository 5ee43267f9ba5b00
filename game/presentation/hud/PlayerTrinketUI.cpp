// The trinket tile.
#include "game/presentation/hud/PlayerTrinketUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerTrinketController.h"

namespace game {

// Connects the tile to the player's trinket controller, which holds the state shown here. Start
// takes the controller from Player::instance, then subscribes to its changes and to the button's
// clicks. A change leads to UpdateUI, which reads the current trinket afresh, so the tile keeps no
// copy of it.
void PlayerTrinketUI::Read(engine::FieldReader& r) {
    r.Field("item", item);
    r.Field("holder", holder);
    r.Field("button", button);
}

void PlayerTrinketUI::Start() {
    if (Player::instance) PlayerTrinketController = Player::instance->trinketController;
    if (PlayerTrinketController) PlayerTrinketController->OnTrinketChanged.Add(*this, [this] { UpdateUI(); });
    if (!button) button = GetComponent<engine::Button>();
    if (button)
        button->onClick.Add(*this, [this] {
            // The level controller and the player are read at the click, so the arguments name the
            // ones current at that moment.
            if (!PlayerTrinketController) return;
            Item::ItemExternalEventArgs args;
            args.mainGameController = MainGameLevelMapController::Instance;
            args.player = Player::instance;
            PlayerTrinketController->UseTrinket(args);
        });
    // A trinket held before the subscription raises no event here, so the first state is painted
    // by hand.
    UpdateUI();
}

void PlayerTrinketUI::UpdateUI() {
    const Item* trinket = PlayerTrinketController ? PlayerTrinketController->trinket.Get() : nullptr;
    if (holder) holder->SetActive(trinket != nullptr);
    // Without a trinket the old sprite stays, out of sight if a hidden holder contains it.
    if (trinket && item) item->sprite = trinket->Sprite;
}

ENGINE_COMPONENT(PlayerTrinketUI);

}  // namespace game
