// The run's item pools (a component under the progression). A run fills them once from a list of item
// templates (the challenge's, the default list, or the names saved with a continued run), and the profile's
// unlocked items join them on a fresh run. Every draw comes from the item-pooling random stream, so a
// continued run draws the same items. A drawn item leaves every removing pool of its kinds; when a pool has
// nothing to give, the fallback (breakfast) pool gives instead. So a run offers each item once while its
// pools hold items, and the fallback's again and again after; one window (a shop, a treasure room) never
// offers the same item twice, whatever the pools hold.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/items/ItemPoolType.h"

namespace game {

class Item;
class ItemHolder_SO;
class ItemPool;

class ItemPoolController : public engine::Component {
public:
    using PoolType = ItemPoolType;

    std::vector<engine::Ref<ItemPool>> itemPools;   // the run's pools, one or more per kind
    engine::Ref<ItemPool> breakfastPool;            // the fallback; it must hold an item
    engine::AssetRef<ItemHolder_SO> default_items;  // the default pool list

    void Read(engine::FieldReader& r) override;

    // A new copy of an item drawn from the first pool of that kind (else from the fallback), made as a child
    // of the player's inventory object; null when nothing can be drawn.
    Item* GetItemFromPool(PoolType type) { return GetItemFromPool(type, true, {}); }
    // The same without the pooling rules.
    Item* GetItemFromPool_Unsafe(PoolType type) { return GetItemFromPool(type, false, {}); }
    // An offer for a window that offers `offered` already (their names): drawn the same way among the items
    // of other names only, so that one window never offers an item twice; null (nothing logged) when no
    // pool, the fallback included, holds another item.
    Item* GetOfferFromPool(PoolType type, const std::vector<std::string>& offered) {
        return GetItemFromPool(type, true, offered);
    }
    // Appends the item to every removing pool of each of its kinds (pools filled by hand keep their items).
    void AddItemToPools(const engine::Template* item);
    // Takes the item out of every removing pool of each of its kinds, as a draw does.
    void OnItemPooled(const engine::Template* item);
    // Empties every pool that is filled from lists.
    void ResetPools();
    // The first pool of that kind, or null.
    ItemPool* GetPool(PoolType type) const;
    // The name of every item in the pools, pool by pool, each once: the list saved with the run.
    std::vector<std::string> GetAllPoolItemNames() const;
    void SetPool(const ItemHolder_SO* list);
    void SetPool(const std::vector<const engine::Template*>& list);
    void SetPool_Default();

protected:
    void Awake() override;

private:
    Item* GetItemFromPool(PoolType type, bool useRules, const std::vector<std::string>& offered);
    template <class Fn>
    void ForEachRemovingPool(const engine::Template* item, Fn fn) const;
};

}  // namespace game
