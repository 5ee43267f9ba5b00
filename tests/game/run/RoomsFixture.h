// The run fixture (a level with a real player) with the run's item rooms: pool item templates "pool/<Name>"
// (each in both kinds of pools unless said otherwise), an item pool controller with a removing treasure pool,
// a removing shop pool and a fallback pool, and the shop and treasure room with recording windows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/shop/IShopWindow.h"
#include "game/run/shop/ITreasureWindow.h"
#include "game/run/shop/ShopRoomController.h"
#include "game/run/shop/TreasureRoomController.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {

// Shows nothing; remembers what the shop asked of it.
class RecordingShopWindow : public engine::Component, public game::IShopWindow {
public:
    std::vector<game::ShopPriceData> shown;
    std::vector<std::pair<game::ShopPriceData, int>> restocked;
    bool open = false;
    engine::Event<> SkipRequested;

    void CreateWindow(const std::vector<game::ShopPriceData>& items, game::ShopRoomController&,
                      bool) override {
        shown = items;
        open = true;
    }
    void CloseWIndow() override { open = false; }
    void AddNewItem(const game::ShopPriceData& entry, int position) override {
        restocked.push_back({entry, position});
    }
    bool TryGetItemPosition(const game::Item& item, int& index) const override;
    void AddSkipRequestedListener(const engine::Object& owner, std::function<void()> l) override {
        SkipRequested.Add(owner, std::move(l));
    }
};

class RecordingTreasureWindow : public engine::Component, public game::ITreasureWindow {
public:
    std::vector<game::Item*> shown;
    std::vector<engine::GameObject*> faded;
    bool open = false;
    engine::Event<const Choice&> ItemSelected;
    engine::Event<> SkipRequested;

    void CreateWindow(const std::vector<game::Item*>& items) override {
        shown = items;
        open = true;
    }
    void CloseWIndow() override { open = false; }
    void StartFadeAnimation(engine::GameObject* selected) override { faded.push_back(selected); }
    engine::Vec3 SkipButtonScreenPosition() const override { return {}; }
    void AddItemSelectedListener(const engine::Object& owner, std::function<void(const Choice&)> l) override {
        ItemSelected.Add(owner, std::move(l));
    }
    void AddSkipRequestedListener(const engine::Object& owner, std::function<void()> l) override {
        SkipRequested.Add(owner, std::move(l));
    }
};

class RoomsFixture : public RunFixture {
public:
    RoomsFixture();

    // A pool item template "pool/<name>" with its pool kinds and extra parts (component descriptions).
    const engine::Template* PoolItem(const std::string& name,
                                     const std::string& pools = R"(["trasure", "shop"])",
                                     const std::string& parts = "");
    // The Names of a pool's items, in order.
    static std::vector<std::string> Names(const game::ItemPool& pool);

    game::ItemPoolController* pools = nullptr;
    game::ItemPool* treasurePool = nullptr;
    game::ItemPool* shopPool = nullptr;
    game::ItemPool* fallback = nullptr;
    game::ShopRoomController* shop = nullptr;
    game::TreasureRoomController* treasure = nullptr;
    RecordingShopWindow* shopWindow = nullptr;
    RecordingTreasureWindow* treasureWindow = nullptr;
};

}  // namespace run_tests
