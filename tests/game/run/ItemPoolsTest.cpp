// Item pools: draws from the item-pooling stream, a drawn item leaving every removing pool of its kinds, the
// fallback pool, pooling rules that steer but never empty a draw, the fills from lists (hand-filled pools
// keep their items), and the names saved with the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/foundation/random/GameRandom.h"
#include "game/meta/wallet/PresentItem_SaveLoad.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/run/RoomsFixture.h"

namespace run_tests {
namespace {

using game::ItemPoolType;

// Fills the treasure, shop and fallback pools by hand or from a list and checks what is drawn and
// what stays behind. Draw goes through the pool controller, which removes the drawn item from the
// run's pools, turns to the fallback when a pool is empty and returns a live copy; GetRandomItem
// asks one pool directly and returns the template. The fallback starts outside the run's list, so
// removals don't reach it. Tests that depend on the random stream seed it just before drawing.
class ItemPoolsTest : public ::testing::Test, public RoomsFixture {
protected:
    void SeedPools(std::uint32_t seed) {
        game::GameRandom::SetState(game::GameRandom::RandomType::itemPooling,
                                   engine::Random(seed).GetState());
    }
    // A draw that gives nothing becomes "-", so a failed comparison shows it among the names
    // instead of crashing on null.
    std::string Draw(ItemPoolType type) {
        game::Item* item = pools->GetItemFromPool(type);
        return item ? item->Name : "-";
    }
};

TEST_F(ItemPoolsTest, ARemovingPoolGivesEachItemOnceThenTheFallbackGives) {
    for (const char* name : {"A", "B", "C"}) treasurePool->AddItem(PoolItem(name, R"(["trasure"])"));
    fallback->AddItem(PoolItem("Fallback", "[]"));
    SeedPools(5);
    std::vector<std::string> drawn;
    // Three draws empty the pool and the fourth has to come from the fallback.
    for (int i = 0; i < 4; ++i) drawn.push_back(Draw(ItemPoolType::trasure));
    EXPECT_EQ(drawn[3], "Fallback");
    drawn.pop_back();
    // The order of the first three depends on the stream; the rule is only that each comes once,
    // so they are sorted before comparing.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Draw(ItemPoolType::trasure), "Fallback") << "the fallback pool keeps its items";

    game::Item* copy = pools->GetItemFromPool(ItemPoolType::shop);  // an empty shop pool falls back too
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().parent(), &items->gameObject()) << "a fresh copy under the inventory";
}

TEST_F(ItemPoolsTest, ADrawnItemLeavesEveryRemovingPoolOfItsKinds) {
    // Belongs to both the treasure and the shop kinds, so one draw from the treasure pool must
    // also take it out of the shop pool.
    const engine::Template* both = PoolItem("Both");
    treasurePool->AddItem(both);
    shopPool->AddItem(both);
    shopPool->AddItem(PoolItem("Shop", R"(["shop"])"));
    fallback->AddItem(both);  // a pool outside the run's list keeps it
    EXPECT_EQ(Draw(ItemPoolType::trasure), "Both");
    EXPECT_TRUE(treasurePool->items.empty());
    EXPECT_EQ(Names(*shopPool), (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(Names(*fallback), (std::vector<std::string>{"Both"}));
}

TEST_F(ItemPoolsTest, RulesSteerTheDrawButNeverEmptyIt) {
    content.AddTemplate("pool/Pick",
                        R"({"name": "Pick", "components": [{"type": "Item", "Name": "Pickaxe"}]})");
    const engine::Template* picky =
        PoolItem("Picky", "[]", R"({"type": "NeedActiveItem_Rule", "pickaxe": "pool/Pick"})");
    const engine::Template* plain = PoolItem("Plain", "[]");
    game::ItemPool& pool = *fallback;  // a pool that keeps what it gives
    pool.AddItem(picky);
    pool.AddItem(plain);
    int pickies = 0;
    // One seed could pick the plain item by luck; twenty draws without a single picky one show
    // that the rule is at work. The pool removes nothing, so each draw sees the same two items.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {  // only the pickaxe held: the rule refuses
        SeedPools(seed);
        pickies += pool.GetRandomItem(items) == picky;
    }
    EXPECT_EQ(pickies, 0);

    // With the plain item gone, only the refused one is left. The draw ignores the rule then
    // rather than returning null.
    pool.RemoveItem(plain);
    EXPECT_EQ(pool.GetRandomItem(items), picky) << "every item refused: every item is a candidate";
    pool.AddItem(plain);
    // Nothing but the number of active items changes before the same twenty seeds run again, so a
    // picky draw now comes from the rule letting it through. The counter is still 0 at this point.
    Grant("Bomb");  // a second active item
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SeedPools(seed);
        pickies += pool.GetRandomItem(items) == picky;
    }
    EXPECT_GT(pickies, 0);
}

TEST_F(ItemPoolsTest, TheSameStreamStateGivesTheSameDraws) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        pools->ResetPools();
        for (const char* name : {"A", "B", "C", "D", "E"})
            treasurePool->AddItem(PoolItem(name, R"(["trasure"])"));
        // Seeded after the pool is refilled in the same order, so both rounds draw from the same
        // contents with the same stream state.
        SeedPools(42);
        for (int i = 0; i < 5; ++i) run.push_back(Draw(ItemPoolType::trasure));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(ItemPoolsTest, FillsEmptyOnlyTheListFilledPoolsAndAnEmptyListFillsTheDefaults) {
    fallback->AddItem(PoolItem("Kept", "[]"));
    // Being in the run's list exposes the fallback to the fill, which must still leave it alone
    // because its contents did not come from a list.
    pools->itemPools.push_back(fallback);  // a hand-filled pool among the run's pools
    auto defaults = std::make_unique<game::ItemHolder_SO>();
    // A is of the treasure kind only, while B has both kinds and must land in both pools.
    defaults->items = {PoolItem("A", R"(["trasure"])"), PoolItem("B")};
    pools->default_items.Set(defaults.get());
    treasurePool->AddItem(PoolItem("Old", R"(["trasure"])"));

    // The empty list selects the defaults. Old has to go, since the treasure pool is emptied
    // before it is filled.
    pools->SetPool(std::vector<const engine::Template*>{});
    EXPECT_EQ(Names(*treasurePool), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(*shopPool), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(*fallback), (std::vector<std::string>{"Kept"})) << "designers' contents stay";

    shopPool->AddItem(PoolItem("C", R"(["shop"])"));
    // B sits in two pools but is named once, and C counts although it was added after the fill.
    EXPECT_EQ(pools->GetAllPoolItemNames(), (std::vector<std::string>{"A", "B", "C", "Kept"}));
}

TEST_F(ItemPoolsTest, APresentGivesPassiveTreasureItemsOnceAndLeavesThePools) {
    treasurePool->AddItem(PoolItem("Active", R"(["trasure"])"));
    // PoolItem makes active items, which a present passes over, so the two charms get templates of
    // their own.
    for (const char* name : {"Charm1", "Charm2"})
        treasurePool->AddItem(
            content.AddTemplate(std::string("pool/") + name,
                                std::string(R"({"name": "x", "components": [{"type": "Item", "Name": ")") +
                                    name + R"(", "pools": ["trasure"]}]})"));
    engine::GameObject* progression = world->CreateObject("Run");
    auto* run = progression->AddComponent<game::GameProgressionController>();
    // The present is not handed any pools itself; it reaches them through the run's progression
    // controller.
    run->ItemPoolController = pools;
    auto* present = world->CreateObject("Present")->AddComponent<game::PresentItem_SaveLoad>();
    present->GetSaveData().hasPresent = true;
    // More than the two passive items available: the giving stops when they run out, and the
    // present is still used up, with its count back at 0.
    present->GetSaveData().itemsCount = 5;
    present->AddRandomItem();
    EXPECT_EQ(Names(*treasurePool), (std::vector<std::string>{"Active"})) << "both passive items given";
    EXPECT_EQ(items->passiveItems.size(), 2u);
    EXPECT_FALSE(present->GetSaveData().hasPresent);
    EXPECT_EQ(present->GetSaveData().itemsCount, 0);
    // The flag was cleared by the first call, so a second one must add nothing.
    present->AddRandomItem();  // no present any more
    EXPECT_EQ(items->passiveItems.size(), 2u);
}

}  // namespace
}  // namespace run_tests
