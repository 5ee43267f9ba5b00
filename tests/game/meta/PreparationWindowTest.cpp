// The preparation window over the shipped preparation items: copies bought for money (the price growing
// with each copy of a kind), marked and unmarked under guard, locked kinds shown hidden; the start hands the
// marked items to the agent once, Back keeps everything as it was; the agent gives the items when the run
// starts and only then uses the marks up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/runstart/PreperationAgent.h"
#include "game/meta/runstart/PreperationWindowSaveDataHolder.h"
#include "game/meta/runstart/RunStartDataAgent.h"
#include "game/presentation/preparation/PreperationWindowController.h"
#include "game/presentation/preparation/PreperationWindowUiElement.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/player/Player.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/wallet/DailyLoginWindow.h"
#include "tests/game/meta/MetaRunFixture.h"
#include "tests/game/meta/MetaWindowFixture.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace meta_tests {
namespace {

using Kind = game::PreperationElementType;
using Type = game::MainCurencyController::CurencyType;

class PreparationWindowTest : public ::testing::Test {
protected:
    PreparationWindowTest() { Launch(); }

    // The menu's agents name a Normal campaign run, then the window opens.
    void Launch() {
        f.Launch();
        engine::GameObject* agents = f.world->CreateObject("Agents");
        agents->AddComponent<game::RunStartDataAgent>()->campaign =
            f.content.assets().Get<game::CompainLevelsData_SO>("campaigns/Normal_C");
        agents->AddComponent<game::PreperationAgent>();
        f.Window()->SetActive(false);
        f.Window()->SetActive(true);
        f.driver->Step();
    }
    game::PreperationWindowController& Window() const {
        return *f.Window()->GetComponent<game::PreperationWindowController>();
    }
    game::PrepElementData Entry(Kind kind) const { return *Window().GetData(kind); }
    void Tile(const char* kind) const {
        f.Window()->FindByPath(std::string("Panel/Tiles/Tile_") + kind)->GetComponent<game::PreperationWindowUiElement>()
            ->OnPointerClick({});
        f.driver->Step();
    }
    // Presses a button, shown or not (a hidden button's action must still be refused).
    void Press(const std::string& path) const {
        f.Window()->FindByPath(path)->GetComponent<engine::Button>()->onClick.Invoke();
        f.driver->Step();
    }
    bool Shown(const std::string& path) const { return f.Window()->FindByPath(path)->activeInHierarchy(); }
    std::string Text(const std::string& path) const {
        return f.Window()->FindByPath(path)->GetComponent<engine::Text>()->text();
    }
    const std::vector<engine::TemplateRef>& Handed() const { return game::PreperationAgent::Instance->itemsToAdd; }

    MetaWindowFixture f{"preparation/PreparationWindow"};
};

TEST_F(PreparationWindowTest, PricesFollowEachKindsTableThenItsLastPrice) {
    struct Case { Kind kind; int timesOpen, price; };
    for (const Case& c : {Case{Kind::basic, 0, 40}, {Kind::basic, 2, 80}, {Kind::basic, 3, 100}, {Kind::basic, 50, 100},
                          {Kind::normal, 1, 120}, {Kind::valuable, 2, 250}, {Kind::random, 0, 100}})
        EXPECT_EQ(Window().GetCost(c.timesOpen, c.kind), c.price) << static_cast<int>(c.kind) << " " << c.timesOpen;
    Window().costs.clear();
    EXPECT_EQ(Window().GetCost(0, Kind::random), 150);  // a kind without a table
}

TEST_F(PreparationWindowTest, ACopyIsBoughtOnceMarkedAtOnceAndMarksAreGuarded) {
    EXPECT_EQ(Text("Panel/Title"), "Prepare: Normal campaign");
    EXPECT_EQ(Window().activatedUis.size(), 4u);
    f.Give(100, Type::money);
    Tile("basic");
    EXPECT_TRUE(Shown("Panel/Info/Buy"));
    EXPECT_FALSE(Shown("Panel/Info/Select"));
    EXPECT_EQ(Text("Panel/Info/Buy/Price"), "40 <sprite=3>");

    Press("Panel/Info/Select");  // nothing to mark yet
    EXPECT_EQ(Entry(Kind::basic), (game::PrepElementData{Kind::basic, 0, 0, false, false}));
    f.Window()->FindByPath("Panel/Info/Buy")->GetComponent<game::SpendCurrencyButton>()->OnClick();
    f.driver->Step();
    EXPECT_EQ(f.Wallet(Type::money), 60);
    EXPECT_EQ(Entry(Kind::basic), (game::PrepElementData{Kind::basic, 1, 0, true, false}));  // bought and marked
    EXPECT_TRUE(Shown("Panel/Info/Deselect"));
    EXPECT_FALSE(Shown("Panel/Info/Buy"));
    EXPECT_EQ(Text("Panel/Info/Buy/Price"), "60 <sprite=3>");
    EXPECT_TRUE(Shown("Panel/Tiles/Tile_basic/Check"));

    // Refused: a second mark, a copy bought while one is marked (paid back), a second unmark.
    Press("Panel/Info/Select");
    f.Window()->FindByPath("Panel/Info/Buy")->GetComponent<game::SpendCurrencyButton>()->OnClick();
    f.driver->Step();
    EXPECT_EQ(f.Wallet(Type::money), 60);
    EXPECT_EQ(Entry(Kind::basic), (game::PrepElementData{Kind::basic, 1, 0, true, false}));
    Press("Panel/Info/Deselect");
    Press("Panel/Info/Deselect");
    EXPECT_EQ(Entry(Kind::basic), (game::PrepElementData{Kind::basic, 1, 1, false, false}));
    EXPECT_EQ(Text("Panel/Tiles/Tile_basic/Count/Text"), "x1");
    Press("Panel/Info/Select");
    EXPECT_EQ(Entry(Kind::basic), (game::PrepElementData{Kind::basic, 1, 0, true, false}));

    // A locked kind: hidden name and text, no button, and a purchase pressed anyway is paid back.
    Tile("valuable");
    EXPECT_EQ(Text("Panel/Tiles/Tile_valuable/Name"), "???");
    EXPECT_TRUE(Shown("Panel/Info/Prep_Hidden_Normal"));
    EXPECT_FALSE(Shown("Panel/Info/Prep_Hidden_Easy") || Shown("Panel/Info/Prep_Hidden_Basic"));  // other kinds' texts
    EXPECT_FALSE(Shown("Panel/Info/Description"));
    EXPECT_FALSE(Shown("Panel/Info/Buy") || Shown("Panel/Info/Select") || Shown("Panel/Info/Deselect"));
    f.Window()->FindByPath("Panel/Info/Buy")->GetComponent<game::SpendCurrencyButton>()->OnClick();
    f.driver->Step();
    EXPECT_EQ(f.Wallet(Type::money), 60);
    EXPECT_EQ(Entry(Kind::valuable), (game::PrepElementData{Kind::valuable, 0, 0, false, false}));
}

TEST_F(PreparationWindowTest, BackChangesNothingAndStartHandsTheMarkedItemsOnce) {
    f.Give(100, Type::money);
    Tile("basic");
    f.Window()->FindByPath("Panel/Info/Buy")->GetComponent<game::SpendCurrencyButton>()->OnClick();
    f.driver->Step();
    Press("Panel/Back");
    EXPECT_TRUE(Handed().empty());
    f.Relaunch(engine::FromCalendar(2026, 3, 15, 9, 30));
    Launch();
    EXPECT_EQ(f.Wallet(Type::money), 60);
    EXPECT_EQ(Entry(Kind::basic), (game::PrepElementData{Kind::basic, 1, 0, true, false}));  // still marked

    Press("Panel/Start");
    Press("Panel/Start");
    ASSERT_EQ(Handed().size(), 1u);
    EXPECT_EQ(game::ItemHolder_SO::ItemOf(Handed()[0].Get())->Name, "CoinPurse");
    EXPECT_EQ(f.Wallet(Type::money), 60);
}

TEST(PreparationRunTest, TheMarkedItemsAreGivenWhenTheRunStartsAndTheirMarksAreUsedUpThen) {
    MetaRunFixture f;
    const engine::Template* purse = f.content.assets().Get<game::ItemHolder_SO>("items/Catalogue")->GetItem("CoinPurse");
    f.Launch([&] {
        // The preparation's start press in the menu: the copy is marked in the record and handed to the agent.
        auto* record = game::PreperationWindowSaveDataHolder::Find();
        record->GetSaveData().datas = {{Kind::basic, 1, 0, true, false}};
        auto* agent = f.world->CreateObject("Agent")->AddComponent<game::PreperationAgent>();
        agent->ChallengeRunController = &f.Challenges();
        agent->AddItem(purse, Kind::basic);
    });
    ASSERT_TRUE(f.FinishTransition());
    const auto held = [] {
        int n = 0;
        for (const auto& item : game::Player::instance->itemsController->passiveItems) n += item && item->Name == "CoinPurse";
        return n;
    };
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(game::PreperationAgent::Instance, nullptr);  // it served its run
    for (auto type : {game::ItemPoolType::trasure, game::ItemPoolType::shop}) {
        const game::ItemPool* pool = f.Progression().ItemPoolController->GetPool(type);
        ASSERT_NE(pool, nullptr);
        for (const auto& t : pool->items) EXPECT_NE(t.Get(), purse);
    }

    f.Quit();
    f.Launch();  // the saved run goes on: the record's mark is used up, nothing is given again
    ASSERT_TRUE(f.FinishTransition());
    EXPECT_EQ(game::PreperationWindowSaveDataHolder::Find()->GetSaveData().datas[0],
              (game::PrepElementData{Kind::basic, 1, 0, false, false}));
    EXPECT_EQ(held(), 1);
}

// From the main menu as a player goes: a campaign's button opens the preparation; a preparation left by Back
// changes nothing; a bought copy is paid once and given when the run starts.
TEST(PreparationMenuTest, ACancelledPreparationChangesNothingAndAStartedOneGivesTheBoughtItemOnce) {
    presentation_tests::MenuFixture f;
    f.dailyLogin = true;
    f.Launch();
    auto& wallet = *game::MainCurencyController::Instance;
    wallet.AddCurency(100, Type::money);
    const auto tile = [&] {
        f.Find("Menu/Preperation/Window/Panel/Tiles/Tile_basic")->GetComponent<game::PreperationWindowUiElement>()
            ->OnPointerClick({});
        f.Frames(1);
    };
    const auto record = [] { return *game::PreperationWindowSaveDataHolder::Find()->Find(Kind::basic); };

    ASSERT_TRUE(f.Find("MetaPopups/DailyLogin")->activeInHierarchy());  // the first visit of the day
    f.Click("MetaPopups/DailyLogin/Panel/Collect");
    f.Frames(1);
    ASSERT_FALSE(f.Find("MetaPopups/DailyLogin"));
    EXPECT_EQ(wallet.MoneyCount, 175);  // and its 75
    f.Click("Menu/Main/Buttons/NewRun");
    f.Click("Menu/StartRun/Easy");
    ASSERT_EQ(f.Screen(), "Preperation");
    EXPECT_EQ(f.Find("Menu/Preperation/Window/Panel/Title")->GetComponent<engine::Text>()->text(), "Prepare: Easy campaign");
    tile();
    f.Click("Menu/Preperation/Window/Panel/Back");
    EXPECT_EQ(f.Screen(), "StartRun");
    EXPECT_EQ(wallet.MoneyCount, 175);
    EXPECT_EQ(record(), (game::PrepElementData{Kind::basic, 0, 0, false, false}));
    EXPECT_TRUE(game::PreperationAgent::Instance->itemsToAdd.empty());

    f.Click("Menu/StartRun/Normal");
    ASSERT_EQ(f.Screen(), "Preperation");
    EXPECT_EQ(f.Find("Menu/Preperation/Window/Panel/Title")->GetComponent<engine::Text>()->text(), "Prepare: Normal campaign");
    tile();
    f.Click("Menu/Preperation/Window/Panel/Info/Buy");
    EXPECT_EQ(wallet.MoneyCount, 135);
    f.Click("Menu/Preperation/Window/Panel/Start");
    f.driver->RunUntil([&] { return f.SceneName() == "Level" && game::GameProgressionController::Instance; }, 30);
    f.Frames(2);
    ASSERT_NE(game::Player::instance, nullptr);
    int held = 0;
    for (const auto& item : game::Player::instance->itemsController->passiveItems) held += item && item->Name == "CoinPurse";
    EXPECT_EQ(held, 1);
    EXPECT_EQ(game::GameProgressionController::Instance->Campaign()->CampaignName, "Normal_C");
    EXPECT_EQ(game::MainCurencyController::Instance->MoneyCount, 135);  // paid once, at the purchase
    EXPECT_EQ(record(), (game::PrepElementData{Kind::basic, 1, 0, false, false}));
}

}  // namespace
}  // namespace meta_tests
