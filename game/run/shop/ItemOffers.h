// Offers of drawn items (the shop's and the treasure room's): each offer is a fresh copy of its template,
// made under the inventory's object. A taken offer joins the inventory; the offers left when the room closes
// are destroyed, so that no stray copy stays under the inventory.
#pragma once

namespace game {

class Item;
class PlayerItemsController;

// Adds an offer to the inventory (the zero cell aimed at) with its charges full.
void GiveOffer(PlayerItemsController& inventory, Item& item);
// Destroys an offer the player did not take (one the inventory holds is left alone).
void DiscardOffer(const PlayerItemsController* inventory, Item* item);

}  // namespace game
