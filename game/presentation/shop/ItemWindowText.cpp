// The windows' text block.
#include "game/presentation/shop/ItemWindowText.h"

#include <algorithm>

#include "game/foundation/localization/MainLocalizationController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

namespace {

// Writes an item's texts into whichever of the four text fields are set, skipping null ones. Show
// looks up the localized strings, then works out from the player's held items what taking this one
// would replace.
void Set(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The active item that taking another would drop: the one in slot 1 while the slots are full (slot 0 when
// there is a single slot), else none.
const Item* ItemToDrop() {
    const PlayerItemsController* items = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    // Nothing is dropped without a player, with no active slots or while one is free. The empty
    // check also keeps the size() - 1 below from wrapping round.
    if (!items || items->ActiveItems.empty() || items->CurentActiveItems() < items->maxACtiveItemsCount)
        return nullptr;
    // One slot gives min(1, 0), slot 0; two or more give slot 1.
    return items->ActiveItems[std::min<size_t>(1, items->ActiveItems.size() - 1)].Get();
}

}  // namespace

std::string LocalizedItemName(const Item& item) {
    return MainLocalizationController::GetString(item.NameKey());
}

void ItemWindowText::Clear() const {
    for (engine::Text* t : {itemName, itemDescription, activeText, onItemOverride}) Set(t, "");
}

void ItemWindowText::Show(const Item& item, const std::string& activeLabel, const std::string& passiveLabel,
                          const std::string& overrideLabel) const {
    Set(itemName, LocalizedItemName(item));
    Set(itemDescription, MainLocalizationController::GetString(item.DescriptionKey()));
    // The trinket flag is tested first and outranks isUseItem, here and in the choice of the
    // dropped item below. The two labels arrive as finished text; only the trinket's is looked up
    // here.
    Set(activeText, item.isTrinket   ? MainLocalizationController::GetString(trinketKey)
                    : item.isUseItem ? activeLabel
                                     : passiveLabel);
    const PlayerItemsController* items = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    const Item* dropped = item.isTrinket   ? (items ? items->Trinket() : nullptr)
                          : item.isUseItem ? ItemToDrop()
                                           : nullptr;
    // Writing an empty string when nothing is dropped clears the line left by the previous item.
    Set(onItemOverride, dropped ? overrideLabel + " " + LocalizedItemName(*dropped) : "");
}

}  // namespace game
