// The player's one trinket: an item used from the HUD's trinket button (no effect of it is hooked).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/run/items/Item.h"

namespace game {

class PlayerTrinketController : public engine::Component {
public:
    engine::Ref<Item> trinket;
    engine::Event<> OnTrinketChanged;

    void Read(engine::FieldReader& r) override;

    void SetTrinket(Item* item) {
        trinket = item;
        OnTrinketChanged.Invoke();
    }
    // Uses the trinket; false when there is none or it refused.
    bool UseTrinket(const Item::ItemExternalEventArgs& external) {
        Item* item = trinket.Get();
        return item && item->TryUseItem(external);
    }
};

}  // namespace game
