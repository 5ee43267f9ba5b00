// The item collection windows over the shipped catalogue: in the menu every pooled item, unlocked ones first
// (an item available from the start counts as unlocked), a page at a time; in a level the items the player
// holds, whose pages follow the collection as it grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/presentation/progress/ItemCollectionWindow.h"
#include "game/presentation/progress/ItemCollection_UI_Object.h"
#include "game/presentation/progress/ProgressWindow.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "tests/game/meta/MetaRunFixture.h"
#include "tests/game/meta/MetaWindowFixture.h"

namespace meta_tests {
namespace {

std::string TextAt(engine::GameObject& window, const std::string& path) {
    return window.FindByPath(path)->GetComponent<engine::Text>()->text();
}

void Tap(engine::GameObject& window, const std::string& path) {
    window.FindByPath(path)->GetComponent<engine::Button>()->OnPointerClick({});
}

int ShownSlots(const game::ItemCollectionWindow& window) {
    int shown = 0;
    for (const auto& slot : window.itemHolders) shown += slot->gameObject().activeSelf();
    return shown;
}

void Reopen(engine::GameObject& window, engine::HeadlessDriver& driver) {
    window.SetActive(false);
    window.SetActive(true);
    driver.Step();
}

TEST(ItemCollectionTest, TheMenuListsEveryPooledItemUnlockedFirstByRarityAPageAtATime) {
    MetaWindowFixture f("progress/ItemCollectionWindow");
    f.Launch();
    engine::GameObject& w = *f.Window();
    auto& window = *w.GetComponent<game::ItemCollectionWindow>();
    const auto& catalogue = *f.content.assets().Get<game::ItemHolder_SO>("items/Catalogue");
    const auto& defaults = *f.content.assets().Get<game::ItemHolder_SO>("pools/DefaultItems");

    size_t pooled = 0, unlocked = 0;
    for (const auto& t : catalogue.items) {
        const game::Item* item = game::ItemHolder_SO::ItemOf(t.Get());
        if (!item || item->pools.empty()) continue;
        ++pooled;
        unlocked += defaults.HasItem(*item);
    }
    ASSERT_EQ(window.items.size(), pooled);
    EXPECT_EQ(TextAt(w, "Panel/Count"), std::to_string(unlocked) + "/" + std::to_string(pooled));
    for (size_t i = 1; i < window.items.size(); ++i) {
        const auto &a = window.items[i - 1], &b = window.items[i];
        EXPECT_TRUE(a.isUnlocked >= b.isUnlocked) << i;
        if (a.isUnlocked == b.isUnlocked) {
            EXPECT_GE(static_cast<int>(a.item->rarity), static_cast<int>(b.item->rarity)) << i;
        }
    }

    // Pages: every entry on some page, the last one partly filled.
    const int slots = static_cast<int>(window.itemHolders.size()), pages = (static_cast<int>(pooled) - 1) / slots + 1;
    ASSERT_GE(pages, 2);
    EXPECT_EQ(TextAt(w, "Panel/Pages/Count"), "1/" + std::to_string(pages));
    EXPECT_FALSE(window.PreviousPage->interactable);
    EXPECT_EQ(ShownSlots(window), slots);
    for (int p = 1; p < pages + 2; ++p) Tap(w, "Panel/Pages/Next");  // past the end stays on the last page
    EXPECT_EQ(TextAt(w, "Panel/Pages/Count"), std::to_string(pages) + "/" + std::to_string(pages));
    EXPECT_FALSE(window.NextPage->interactable);
    EXPECT_EQ(ShownSlots(window), static_cast<int>(pooled) - slots * (pages - 1));

    // An item unlocked since (a box prize, not in the starting pool) is unlocked at the next opening.
    const game::Item* locked = window.items.back().item;
    ASSERT_FALSE(window.items.back().isUnlocked);
    auto& unlocks = *f.content.assets().Get<game::UnlockControllerData_SO>("achievements/Unlocks");
    unlocks.AddUnlockedItems(catalogue.GetItem(locked->Name), false);
    Reopen(w, *f.driver);
    EXPECT_EQ(TextAt(w, "Panel/Count"), std::to_string(unlocked + 1) + "/" + std::to_string(pooled));
    EXPECT_EQ(TextAt(w, "Panel/Pages/Count"), "1/" + std::to_string(pages));
    const auto found = std::find_if(window.items.begin(), window.items.end(),
                                    [&](const auto& h) { return h.item == locked; });
    ASSERT_NE(found, window.items.end());
    EXPECT_TRUE(found->isUnlocked);
    unlocks.ClearUnlocks();
}

TEST(ItemCollectionTest, TheRunsItemsWindowListsEachHeldItemOnceAndGrowsAPageWhenTheCollectionDoes) {
    MetaRunFixture f;
    f.Launch();
    ASSERT_TRUE(f.FinishTransition());
    game::ProgressWindow* opened = game::ProgressWindow::Find(*f.world, "RunItems");
    ASSERT_NE(opened, nullptr);
    engine::GameObject& w = opened->gameObject();
    auto& window = *w.GetComponent<game::ItemCollectionWindow>();
    const int slots = static_cast<int>(window.itemHolders.size());

    opened->Open();
    f.driver->Step();
    EXPECT_TRUE(window.items.empty());  // the pickaxe belongs to no pool
    EXPECT_TRUE(w.FindByPath("Panel/Collection_NoItems")->activeSelf());
    EXPECT_EQ(ShownSlots(window), 0);
    EXPECT_FALSE(window.NextPage->gameObject().activeSelf());

    // Passive items from the pools, one more than a page holds.
    const auto& catalogue = *f.content.assets().Get<game::ItemHolder_SO>("items/Catalogue");
    std::vector<std::string> passives;
    for (const auto& t : catalogue.items)
        if (const game::Item* item = game::ItemHolder_SO::ItemOf(t.Get());
            item && item->IsPassive() && !item->pools.empty() && item->Name != "CursedHeart")
            passives.push_back(t->id);
    ASSERT_GT(static_cast<int>(passives.size()), slots);
    for (int i = 0; i < slots; ++i) f.GiveItem(passives[static_cast<size_t>(i)]);
    Reopen(w, *f.driver);
    Reopen(w, *f.driver);  // opened twice: each item still once
    EXPECT_EQ(static_cast<int>(window.items.size()), slots);
    EXPECT_FALSE(w.FindByPath("Panel/Collection_NoItems")->activeSelf());
    EXPECT_FALSE(window.NextPage->gameObject().activeSelf());

    f.GiveItem(passives[static_cast<size_t>(slots)]);
    Reopen(w, *f.driver);
    EXPECT_EQ(static_cast<int>(window.items.size()), slots + 1);
    ASSERT_TRUE(window.NextPage->gameObject().activeSelf());  // the new last page is reachable at once
    EXPECT_EQ(TextAt(w, "Panel/Pages/Count"), "1/2");
    Tap(w, "Panel/Pages/Next");
    EXPECT_EQ(ShownSlots(window), 1);
    EXPECT_FALSE(window.NextPage->gameObject().activeSelf());
    EXPECT_TRUE(window.PreviousPage->gameObject().activeSelf());
}

}  // namespace
}  // namespace meta_tests
