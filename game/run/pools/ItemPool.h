// One item pool: its item templates in insertion order (a template may stand more than once). A draw picks
// among the items that every pooling rule allows (all items when none is allowed) with the item-pooling
// random stream, and raises itemPooled with the template drawn. A pool that removes on get gives each item
// once: the pool controller takes a drawn item out of every such pool of its kinds. A draw for a window can
// leave out the items the window offers already (by name), whatever the rules say.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/run/items/ItemPoolType.h"

namespace game {

class PlayerItemsController;

class ItemPool : public engine::Component {
public:
    bool removeItemOnGet = false;
    ItemPoolType poolType = ItemPoolType::trasure;
    std::vector<engine::TemplateRef> items;
    engine::Event<const engine::Template*> itemPooled;

    void Read(engine::FieldReader& r) override;

    // A drawn template, or null from an empty pool.
    const engine::Template* GetRandomItem(PlayerItemsController* inventory) {
        return GetRandomItem(inventory, true);
    }
    const engine::Template* GetRandomItem_Unsafe(PlayerItemsController* inventory) {
        return GetRandomItem(inventory, false);
    }
    // The same among the items whose name is not in `offered`; null when there is none.
    const engine::Template* GetRandomItem(PlayerItemsController* inventory, bool useRules,
                                          const std::vector<std::string>& offered = {});
    void AddItem(const engine::Template* item) { items.emplace_back(item); }
    // Takes out the first occurrence of the template.
    void RemoveItem(const engine::Template* item);
};

}  // namespace game
