// The action relay.
#include "game/run/player/PlayerActionController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Listens to the inventory and turns each item use into two global events, one at once and one
// from a later update. Two flags carry the use from the listener to that update. Without a player
// or an inventory at the start it never subscribes and stays silent.
void PlayerActionController::Start() {
    if (!Player::instance || !Player::instance->itemsController) return;
    Player::instance->itemsController->OnAfterItemUsed.Add(*this,
                                                           [this](Item&, const Item::ItemExternalEventArgs&) {
                                                               justUsed = true;
                                                               ActionPerformed.Invoke();
                                                           });
}

void PlayerActionController::Update() {
    // This test comes before the one for justUsed: in the other order a use would set and consume
    // isNextFrame in the same update.
    if (isNextFrame) {
        isNextFrame = false;
        NextFreameArfterACtion.Invoke();
    }
    if (justUsed) {
        justUsed = false;
        isNextFrame = true;
        world().RequestFrame();  // the frame after an action is told of it
    }
}

ENGINE_COMPONENT(PlayerActionController);

}  // namespace game
