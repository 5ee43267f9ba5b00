// The item framework and the inventory: refused uses (passive, no charge, a behaviour that cannot be used)
// spend nothing; a charge goes once per use and an empty item hands the selection on; a full inventory
// evicts slot 1; the switch searches the whole list; removals and fewer slots keep the selection on its item
// and in range; effects are hooked while held; the saved part; the trinket.
#include <gtest/gtest.h>

#include "game/run/items/ItemHolder_SO.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

std::vector<std::string> Names(const std::vector<engine::Ref<game::Item>>& list) {
    std::vector<std::string> out;
    for (const auto& i : list) out.push_back(i ? i->Name : "?");
    return out;
}

TEST(PlayerItemsControllerTest, AUseIsRefusedWholeOrSpendsOneCharge) {
    RunFixture f;
    f.SetUpLevel(f.Map({"sO....", "......"}));
    int used = 0;
    f.items->OnAfterItemUsed.Add([&](game::Item&, const game::Item::ItemExternalEventArgs&) { ++used; });

    game::Item* charm = f.Copy("Charm");
    EXPECT_FALSE(charm->TryUseItem(f.Args({2, 0})));  // a passive item is never used
    game::Item* bomb = f.Grant("Bomb");               // two charges
    f.items->selectedActiveItem = 1;
    f.Dig({9, 9});  // off the board: the bomb cannot be used there and spends nothing
    EXPECT_EQ(bomb->curentCharge, 2);
    EXPECT_EQ(used, 0);
    f.Dig({3, 0});
    f.Dig({4, 1});
    EXPECT_EQ(bomb->curentCharge, 0);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(f.items->selectedActiveItem, 0);       // emptied, it handed the selection to the pickaxe
    EXPECT_FALSE(bomb->TryUseItem(f.Args({3, 0})));  // no charge left: refused before any behaviour is asked

    // A new level refills the charges.
    f.SetUpLevel(f.Map({"sO...."}));
    EXPECT_EQ(bomb->curentCharge, 2);
    EXPECT_TRUE(f.items->TryChargeItem(bomb, 5));
    EXPECT_EQ(bomb->curentCharge, 2);
    EXPECT_FALSE(f.items->TryChargeItem(f.items->ActiveItems[0].Get(), 1));  // not a charge item
}

TEST(PlayerItemsControllerTest, AFullInventoryEvictsTheSecondSlot) {
    RunFixture f;  // three active slots, the pickaxe in the first
    game::Item* bomb = f.Grant("Bomb");
    f.Grant("Drill");
    game::Item* charm = f.Grant("Charm");
    auto* effect = charm->GetComponent<CountingEffect>();
    EXPECT_EQ(effect->added, 1);
    f.Grant("Passkey");
    EXPECT_EQ(Names(f.items->ActiveItems), (std::vector<std::string>{"Pickaxe", "Drill", "Passkey"}));
    EXPECT_TRUE(f.items->HasItem(f.Copy("Passkey")));
    EXPECT_FALSE(f.items->HasItem(bomb));

    f.items->RemoveItem("Charm", f.Args());
    EXPECT_EQ(effect->removed, 1);
    EXPECT_TRUE(f.items->passiveItems.empty());
    int removed = 0;
    game::Item* lastRemoved = bomb;
    f.items->ItemRemoved.Add([&](game::Item* i) { ++removed, lastRemoved = i; });
    f.items->RemoveItem("Nothing", f.Args());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(lastRemoved, nullptr);

    // With one slot, the one item is replaced.
    f.items->ChangeMaxActiveCount(-5);
    EXPECT_EQ(f.items->maxACtiveItemsCount, 1);
    EXPECT_EQ(Names(f.items->ActiveItems), (std::vector<std::string>{"Pickaxe"}));
    f.Grant("Dowser");
    EXPECT_EQ(Names(f.items->ActiveItems), (std::vector<std::string>{"Dowser"}));
}

TEST(PlayerItemsControllerTest, TheSelectionStaysOnItsItemAndInRange) {
    RunFixture f;
    f.SetUpLevel(f.Map({"sO."}));
    f.items->ChangeMaxActiveCount(3);  // six slots
    for (const char* name : {"Bomb", "Drill", "Starburst", "Resonator", "Passkey"}) f.Grant(name);
    for (size_t i = 1; i < 5; ++i) f.items->ActiveItems[i]->curentCharge = 0;
    // From the pickaxe, four empty items are passed over: the search goes round the whole list.
    f.items->SwitchActiveItem(f.Args());
    EXPECT_EQ(f.items->SelectedItem()->Name, "Passkey");
    std::vector<std::string> switched;
    f.items->ActiveItemSwitched.Add([&](game::Item* i) { switched.push_back(i->Name); });
    f.items->ActiveItems[5]->curentCharge = 0;
    f.items->SwitchActiveItem(f.Args());  // only the pickaxe is usable
    EXPECT_EQ(switched, (std::vector<std::string>{"Pickaxe"}));

    f.items->selectedActiveItem = 2;                               // the drill
    f.items->RemoveItem(f.items->ActiveItems[4].Get(), f.Args());  // above the selection: it stays
    EXPECT_EQ(f.items->SelectedItem()->Name, "Drill");
    f.items->RemoveItem(f.items->ActiveItems[0].Get(), f.Args());  // below it: it follows the drill
    EXPECT_EQ(f.items->SelectedItem()->Name, "Drill");
    f.items->selectedActiveItem = 3;    // the last of [Bomb, Drill, Starburst, Passkey]
    f.items->ChangeMaxActiveCount(-4);  // two slots
    EXPECT_EQ(Names(f.items->ActiveItems), (std::vector<std::string>{"Bomb", "Drill"}));
    EXPECT_EQ(f.items->selectedActiveItem, 1);
}

// The inventory's run-save part, reachable from a test.
class ItemsProbe : public game::PlayerItemsController {
public:
    using PlayerItemsController::LoadAwake;
    using PlayerItemsController::SaveDataRequest;
};
ENGINE_COMPONENT(ItemsProbe);

TEST(PlayerItemsControllerTest, TheSavedInventoryComesBackPassiveFirst) {
    RunFixture f;
    auto catalogue = std::make_unique<game::ItemHolder_SO>();
    catalogue->id = "test/Catalogue";
    for (const char* name : {"Charm", "Bomb", "Drill", "Pickaxe"})
        catalogue->items.emplace_back(f.content.FindTemplate(std::string("test/") + name));
    auto* progression = f.world->CreateObject("Run")->AddComponent<game::GameProgressionController>();
    progression->all_items = static_cast<game::ItemHolder_SO*>(f.content.assets().Add(std::move(catalogue)));

    auto* probe = f.world->CreateObject("Inventory")->AddComponent<ItemsProbe>();
    auto saved = std::make_shared<game::ItemsSaveData>();
    saved->itemNames = {"Charm", "Gone", "Bomb", "Drill"};
    std::vector<std::string> added;
    probe->ItemAdded.Add([&](game::Item* i) { added.push_back(i->Name); });
    probe->LoadAwake(saved);
    EXPECT_EQ(added, (std::vector<std::string>{"Charm", "Bomb", "Drill"}));  // an unknown name is dropped
    EXPECT_EQ(probe->passiveItems[0]->GetComponent<CountingEffect>()->added, 1);
    EXPECT_EQ(probe->SaveDataRequest()->itemNames, (std::vector<std::string>{"Charm", "Bomb", "Drill"}));
}

TEST(PlayerItemsControllerTest, TheTrinketIsUsed) {
    RunFixture f;
    f.SetUpLevel(f.Map({"sO."}));
    EXPECT_FALSE(f.trinket->UseTrinket(f.Args()));  // none yet
    int changed = 0;
    f.trinket->OnTrinketChanged.Add([&] { ++changed; });
    f.trinket->SetTrinket(f.Copy("Vial"));  // a heart for 4 gold
    EXPECT_TRUE(f.trinket->UseTrinket(f.Args()));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(f.Hearts(), "re");
    EXPECT_EQ(f.gold->gold, 4);
}

}  // namespace
}  // namespace run_tests
