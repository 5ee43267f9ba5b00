// The item rooms of the run tests.
#include "tests/game/run/RoomsFixture.h"

#include "engine/core/GameObject.h"
#include "game/run/items/ItemHolder_SO.h"

namespace run_tests {

ENGINE_COMPONENT(RecordingShopWindow);
ENGINE_COMPONENT(RecordingTreasureWindow);

// Matches on Name rather than on the object, so a different copy of the same item still finds its
// slot. Slots without an item are passed over and the first match wins: with slots (none, Bomb,
// Bomb) a Bomb gives index 1. A miss sets index to -1, so the caller's old value never survives.
bool RecordingShopWindow::TryGetItemPosition(const game::Item& item, int& index) const {
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].item && shown[i].item->Name == item.Name) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

RoomsFixture::RoomsFixture() {
    engine::GameObject* progression = world->CreateObject("Progression");
    engine::GameObject* holder = world->CreateObject("Pools", progression);
    auto pool = [&](const char* name, bool removing, game::ItemPoolType type) {
        auto* p = world->CreateObject(name, holder)->AddComponent<game::ItemPool>();
        p->removeItemOnGet = removing;
        p->poolType = type;
        return p;
    };
    treasurePool = pool("Treasure", true, game::ItemPoolType::trasure);
    shopPool = pool("Shop", true, game::ItemPoolType::shop);
    // Left out of itemPools below; the controller gets it only as breakfastPool.
    fallback = pool("Fallback", false, game::ItemPoolType::trasure);
    holder->SetActive(false);  // the controller hooks its pools when it wakes
    pools = holder->AddComponent<game::ItemPoolController>();
    pools->itemPools = {treasurePool, shopPool};
    pools->breakfastPool = fallback;
    // Must come after both pool assignments, or the controller would wake with no pools to hook.
    holder->SetActive(true);
    shop = world->CreateObject("Shop", progression)->AddComponent<game::ShopRoomController>();
    shop->ItemPoolController = pools;
    treasure = world->CreateObject("Treasure", progression)->AddComponent<game::TreasureRoomController>();
    treasure->ItemPoolController = pools;
    // Created before the step below, since the rooms look for their windows as they start.
    engine::GameObject* windows = world->CreateObject("Windows");
    shopWindow = windows->AddComponent<RecordingShopWindow>();
    treasureWindow = windows->AddComponent<RecordingTreasureWindow>();
    Step();  // the rooms start: they take the player, the pools and their windows
}

// The arguments are pasted into the JSON unescaped: poolKinds must be a whole array such as
// ["shop"], and parts is further component objects, comma-separated with no leading comma. Empty
// parts leaves the Item as the sole component.
const engine::Template* RoomsFixture::PoolItem(const std::string& name, const std::string& poolKinds,
                                               const std::string& parts) {
    return content.AddTemplate(
        "pool/" + name, R"({"name": ")" + name +
                            R"(", "components": [{"type": "Item", "isUseItem": true, "Name": ")" + name +
                            R"(", "pools": )" + poolKinds + "}" + (parts.empty() ? "" : ", " + parts) + "]}");
}

// Keeps pool order and duplicates. Each entry must resolve to a template with an Item, as the
// result is dereferenced unchecked.
std::vector<std::string> RoomsFixture::Names(const game::ItemPool& pool) {
    std::vector<std::string> names;
    for (const engine::TemplateRef& item : pool.items)
        names.push_back(game::ItemHolder_SO::ItemOf(item.Get())->Name);
    return names;
}

}  // namespace run_tests
