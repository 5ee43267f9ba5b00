// The text block of the shop and treasure windows: the item's name and description, whether it is an active
// or a passive item or a trinket, and which held active item (or trinket) taking it would drop.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class Item;

struct ItemWindowText {
    static constexpr const char* trinketKey = "ItemType_Trinket";  // the kind line of a trinket

    engine::Text* itemName = nullptr;
    engine::Text* itemDescription = nullptr;
    engine::Text* activeText = nullptr;
    engine::Text* onItemOverride = nullptr;

    // Empties every text.
    void Clear() const;
    // Describes an item; `activeLabel` / `passiveLabel` name its kind (a trinket's is the text of
    // `trinketKey`), `overrideLabel` leads the line naming the active item that taking it would drop (shown
    // only while the active slots are full), or the trinket it would replace.
    void Show(const Item& item, const std::string& activeLabel, const std::string& passiveLabel,
              const std::string& overrideLabel) const;
};

// The item's name in the current language.
std::string LocalizedItemName(const Item& item);

}  // namespace game
