// A use behaviour: how an active item (or the trinket) acts on the board. Behaviours are components on the
// item's object; the item asks every one of them whether it can be used on the cell, spends a charge, then
// runs every one's use. To write one: derive, implement the six operations, register it with
// ENGINE_COMPONENT and put it on an item template beside the `Item`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/run/items/Item.h"

namespace game {

class ItemUseBehaviour : public engine::Component {
public:
    using Args = Item::ItemInternalEventArgs;

    engine::Event<> ItemUsed;      // raised at the end of a use
    engine::Event<> ItemUsed_Alt;  // raised at the end of an alternative use

    virtual bool CanUse(Args& args) = 0;
    virtual void OnUse(Args& args) = 0;
    virtual void OnSelected(Args& args) = 0;
    virtual void OnDeselected(Args& args) = 0;
    virtual void OnAlternativeUse(Args& args) = 0;
    virtual void OnTilePosChnaged(Args& args) = 0;
};

}  // namespace game
