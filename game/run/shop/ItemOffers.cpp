// Giving and discarding offers.
#include "game/run/shop/ItemOffers.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/run/items/Item.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Settles what becomes of an offered item: a taken one enters the inventory with full charges, an
// untaken one is destroyed.
void GiveOffer(PlayerItemsController& inventory, Item& item) {
    inventory.AddItem(&item, inventory.ExternalArgs({0, 0}));
    if (item.isUseItem && item.isChargeItem) item.curentCharge = item.maxCharge;
}

void DiscardOffer(const PlayerItemsController* inventory, Item* item) {
    // An item already queued for destruction is left to that earlier request.
    if (!item || item->gameObject().destroyQueued()) return;
    if (inventory) {
        // Compares the object itself and not its Name, so an untaken copy goes even if the player
        // holds another of the same kind.
        auto held = [item](const engine::Ref<Item>& i) { return i.Get() == item; };
        if (std::any_of(inventory->ActiveItems.begin(), inventory->ActiveItems.end(), held) ||
            std::any_of(inventory->passiveItems.begin(), inventory->passiveItems.end(), held) ||
            inventory->Trinket() == item)
            return;
    }
    item->world().Destroy(&item->gameObject());
}

}  // namespace game
