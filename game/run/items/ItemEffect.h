// A passive effect of an item: hooked into the game's events when its item is added to the inventory and
// unhooked, from the same events, when the item is removed. Effects are components on the item's object. To
// write one: derive, hook in OnEffectAdd and unhook in OnEffectRemove, register it with ENGINE_COMPONENT and
// put it on an item template beside the `Item`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/run/items/Item.h"

namespace game {

class ItemEffect : public engine::Component {
public:
    using Args = Item::ItemInternalEventArgs;

    engine::Event<> OnEffectActivated;  // raised when the effect acts (for presentation)

    virtual void OnEffectAdd(Args& args) = 0;
    virtual void OnEffectRemove(Args& args) = 0;
};

// An effect that grants something once when its item is added (gold, hearts): the grant is skipped when the
// run was just continued from a save, since restoring the inventory adds the items again.
class GameLoadItemEffect : public ItemEffect {
public:
    // The run in progress was just loaded (false without a run save).
    bool IsGameLoaded() const;
};

}  // namespace game
