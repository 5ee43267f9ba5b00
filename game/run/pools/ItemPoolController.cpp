// Filling the run's pools, drawing from them and the list saved with the run.
#include "game/run/pools/ItemPoolController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPool.h"

namespace game {

// Fills the run's pools from a list, draws items from them and lists their names for the save.
// Awake ties each pool's itemPooled event to OnItemPooled, so a draw removes the template from the
// matching pools before GetItemFromPool makes its copy. Adding and removing share
// ForEachRemovingPool, which keeps both to the same set of pools.
void ItemPoolController::Read(engine::FieldReader& r) {
    r.Required("itemPools", itemPools);
    r.Required("breakfastPool", breakfastPool);
    r.Field("default_items", default_items);
}

void ItemPoolController::Awake() {
    // The fallback is hooked only if it also stands in itemPools; otherwise a draw from it takes
    // nothing out of the other pools.
    for (const auto& pool : itemPools)
        if (pool) pool->itemPooled.Add(*this, [this](const engine::Template* item) { OnItemPooled(item); });
}

// Calls fn for each removing pool whose kind the item names. An item of two kinds, with two
// removing pools of the first and one keeping pool of the second, gives two calls. A template
// without item data reaches no pool.
template <class Fn>
void ItemPoolController::ForEachRemovingPool(const engine::Template* item, Fn fn) const {
    const Item* data = ItemHolder_SO::ItemOf(item);
    if (!data) return;
    for (PoolType type : data->pools)
        for (const auto& pool : itemPools)
            if (pool && pool->poolType == type && pool->removeItemOnGet) fn(*pool);
}

void ItemPoolController::AddItemToPools(const engine::Template* item) {
    ForEachRemovingPool(item, [item](ItemPool& pool) { pool.AddItem(item); });
}

void ItemPoolController::OnItemPooled(const engine::Template* item) {
    ForEachRemovingPool(item, [item](ItemPool& pool) { pool.RemoveItem(item); });
}

void ItemPoolController::ResetPools() {
    // Pools that keep their items give them again and again: designers fill those by hand.
    for (const auto& pool : itemPools)
        if (pool && pool->removeItemOnGet) pool->items.clear();
}

ItemPool* ItemPoolController::GetPool(PoolType type) const {
    // The first match wins even when it is empty: a draw then goes to the fallback, not to a later
    // pool of the same kind.
    for (const auto& pool : itemPools)
        if (pool && pool->poolType == type) return pool.Get();
    return nullptr;
}

std::vector<std::string> ItemPoolController::GetAllPoolItemNames() const {
    std::vector<std::string> names;
    for (const auto& pool : itemPools) {
        if (!pool) continue;
        // Templates that share a name are listed once, at the place of the first.
        for (const engine::TemplateRef& item : pool->items)
            if (const Item* data = ItemHolder_SO::ItemOf(item.Get());
                data && std::find(names.begin(), names.end(), data->Name) == names.end())
                names.push_back(data->Name);
    }
    return names;
}

void ItemPoolController::SetPool(const ItemHolder_SO* list) {
    ResetPools();
    // Only a null list brings in the defaults; a list asset without items leaves the removing
    // pools empty. The overload below differs, as it takes an empty list for a missing one.
    if (!list) return SetPool_Default();
    for (const engine::TemplateRef& item : list->items) AddItemToPools(item.Get());
}

void ItemPoolController::SetPool(const std::vector<const engine::Template*>& list) {
    ResetPools();
    if (list.empty()) return SetPool_Default();
    for (const engine::Template* item : list) AddItemToPools(item);
}

void ItemPoolController::SetPool_Default() {
    engine::Log::Info("setting deafult item pool");
    // Adds to whatever the pools hold, so the callers above reset them first. Without a default
    // list nothing is added.
    if (default_items)
        for (const engine::TemplateRef& item : default_items->items) AddItemToPools(item.Get());
}

Item* ItemPoolController::GetItemFromPool(PoolType type, bool useRules,
                                          const std::vector<std::string>& offered) {
    // Without a player the inventory is null: the rules are still asked, with null in their args,
    // and the copy gets no parent.
    PlayerItemsController* inventory = Player::instance ? Player::instance->itemsController.Get() : nullptr;
    const engine::Template* drawn = nullptr;
    if (ItemPool* pool = GetPool(type)) drawn = pool->GetRandomItem(inventory, useRules, offered);
    // Reached when no pool has this kind or when its draw gave nothing. The offered names are left
    // out here too.
    if (!drawn && breakfastPool) drawn = breakfastPool->GetRandomItem(inventory, useRules, offered);
    if (!drawn) {
        // A window that offers every item left simply offers fewer.
        if (offered.empty()) engine::Log::Error("The item pools and the fallback pool are empty");
        return nullptr;
    }
    engine::GameObject* parent = inventory ? &inventory->gameObject() : nullptr;
    return world().Instantiate<Item>(*drawn, parent);
}

ENGINE_COMPONENT(ItemPoolController);

}  // namespace game
