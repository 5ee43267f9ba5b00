// Drawing from a pool.
#include "game/run/pools/ItemPool.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/random/GameRandom.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/pools/ItemPoolingRule.h"

namespace game {

// Draws one template at random from the pool's list. GetRandomItem narrows the list by offered
// names, then by the pooling rules, and announces its pick through itemPooled. It never shortens
// the list itself; that is left to RemoveItem.
void ItemPool::Read(engine::FieldReader& r) {
    r.Field("removeItemOnGet", removeItemOnGet);
    r.Field("poolType", poolType);
    r.Field("items", items);
}

const engine::Template* ItemPool::GetRandomItem(PlayerItemsController* inventory, bool useRules,
                                                const std::vector<std::string>& offered) {
    if (items.empty()) return nullptr;
    std::vector<const engine::Template*> open;  // the items the window does not offer yet
    for (const engine::TemplateRef& item : items) {
        // A template without item data has no name to compare, so it stays open to the draw; null
        // entries are dropped.
        const Item* data = item ? ItemHolder_SO::ItemOf(item.Get()) : nullptr;
        if (item && !(data && std::find(offered.begin(), offered.end(), data->Name) != offered.end()))
            open.push_back(item.Get());
    }
    std::vector<const engine::Template*> candidates;
    const ItemPoolingRule::PoolRulesArgs args{inventory};
    for (const engine::Template* item : open)
        if (!useRules || ItemPoolingRule::AllAllow(*item, args)) candidates.push_back(item);
    if (candidates.empty()) candidates = open;  // the rules only steer: they never empty a draw
    if (candidates.empty()) return nullptr;
    // A template listed twice is a candidate twice and so has two chances. The returns above come
    // before this call, so a failed draw takes nothing from the random stream.
    const int index =
        GameRandom::Range(GameRandom::RandomType::itemPooling, 0, static_cast<int>(candidates.size()));
    const engine::Template* drawn = candidates[static_cast<size_t>(index)];
    // A listener may erase from items during this event, so nothing here refers to a slot of that
    // list any more.
    itemPooled.Invoke(drawn);
    return drawn;
}

void ItemPool::RemoveItem(const engine::Template* item) {
    // Matches the template itself, not its name; a template that is not listed changes nothing.
    auto it = std::find_if(items.begin(), items.end(),
                           [item](const engine::TemplateRef& t) { return t.Get() == item; });
    if (it != items.end()) items.erase(it);
}

ENGINE_COMPONENT(ItemPool);

}  // namespace game
