// Whole runs of the shipped game, headless: a run through a level, a shop, a treasure room and a second level
// to its victory with the statistics right; a defeat with the game-over screen; and a run continued after
// quitting at any of its steps, which runs that step again with the same level, offers and prices as the run
// that was never interrupted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Random.h"
#include "game/foundation/random/GameRandom.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/generation/driver/LevelMapText.h"
#include "game/map/LevelMap.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/RunHud.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/pools/ItemPool.h"
#include "game/run/pools/ItemPoolController.h"
#include "game/run/shop/ShopRoomController.h"
#include "game/run/shop/TreasureRoomController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

using game::GameProgressionController;

class ShippedRunTest : public ::testing::Test, public ShippedRunFixture {
protected:
    void SeedStreams(std::uint32_t pooling = 32) {
        game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(31).GetState());
        game::GameRandom::SetState(game::GameRandom::RandomType::itemPooling, engine::Random(pooling).GetState());
    }
    game::StatisticsController& Statistics() { return *game::StatisticsController::Instance; }
    game::PlayerItemsController& Inventory() { return *game::Player::instance->itemsController; }
    std::vector<std::string> InventoryNames() {
        std::vector<std::string> names;
        for (const auto& item : Inventory().ActiveItems) names.push_back(item->Name);
        return names;
    }
    // What a step showed: the level's map, or the offers of the shop or the treasure room.
    std::string StepContent() {
        switch (Progression().actionCount - 1) {
            case 0:
            case 3:
                return game::LevelMapText(*Hub().LevelMap);
            case 1: {
                std::string text;
                for (const auto& offer : ShopOffers())
                    text +=
                        offer.item->Name + ":" + std::to_string(offer.price) + (offer.isSale ? "s " : " ");
                return text;
            }
            default: {
                std::string text;
                for (const game::Item* item : TreasureOffers()) text += item->Name + " ";
                return text;
            }
        }
    }
    // Plays the step that has just begun (its transition runs) and asks for the next one: a level is won, the
    // shop left, the first treasure taken.
    void PlayStep() {
        ASSERT_TRUE(FinishTransition());  // a level is drawn, the shop or treasure room open
        const int step = Progression().actionCount - 1;
        if (step == 1)
            ShopWindow().RequestSkip();
        else if (step == 2)
            TakeTreasure(0);
        else
            WinLevel();
        RunUntil([&] { return Progression().actionCount > step + 1; });
    }
};

TEST_F(ShippedRunTest, ARunThroughALevelAShopATreasureRoomAndALevelIsWon) {
    // Seeded with offers of plain items: one that brings another item with it would add a third collected item.
    SeedStreams(34);
    Launch();
    bool completed = false;
    Progression().OnRunCompleted.Add([&](GameProgressionController&) { completed = true; });
    ASSERT_TRUE(FinishTransition());
    const int secretRooms = static_cast<int>(Hub().GameRoomCounter->roomCounters.size());
    WinLevel();

    ASSERT_TRUE(RunUntil([&] { return ShopOpen(); }));
    ASSERT_EQ(ShopOffers().size(), 3u);
    EXPECT_EQ(ShopWindow().itemSelectUIs.size(), 3u);
    game::ShopRoomController& shop = *Progression().ShopRoomController;
    game::PlayerGoldController& gold = *game::Player::instance->goldController;
    gold.AddGold(40);
    game::Item* bought = ShopOffers()[0].item.Get();
    EXPECT_TRUE(shop.Request_Buy(bought));
    ShopWindow().RequestSkip();
    EXPECT_EQ(shop.shopIndexCount, 1);

    ASSERT_TRUE(RunUntil([&] { return TreasureOpen(); }));
    ASSERT_EQ(TreasureOffers().size(), 3u);
    const std::string taken = TreasureOffers()[1]->Name;
    TakeTreasure(1);
    ASSERT_TRUE(RunUntil([&] { return Progression().actionCount == 4; }));
    EXPECT_FALSE(TreasureOpen());
    ASSERT_TRUE(FinishTransition());
    WinLevel();

    ASSERT_TRUE(RunUntil([&] { return completed; }));
    const game::StatisticsController& statistics = Statistics();
    EXPECT_EQ(statistics.levelsCompleted, 2);
    EXPECT_EQ(statistics.maxLevelCount, 2);
    EXPECT_GE(static_cast<int>(statistics.roomsUnlocked.size()), secretRooms);
    ASSERT_EQ(statistics.ItemsCollected.size(), 2u);
    EXPECT_EQ(statistics.ItemsCollected[0].Name, bought->Name);
    EXPECT_EQ(statistics.ItemsCollected[1].Name, taken);
    EXPECT_GT(statistics.gameTimePlayed, 5);
    EXPECT_TRUE(statistics.isRunWin);
    game::GameOverScreenController* screen = game::RunHud::VictoryScreen(*world);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());
    EXPECT_EQ(screen->levelCount->text(), "2/2");
    EXPECT_EQ(screen->itemHolder->children().size(), 2u);
    EXPECT_FALSE(game::SaveLoadController::Instance->FullSaveData()->Find("GameSave"))
        << "a won run is not saved";
}

TEST_F(ShippedRunTest, ADefeatFailsTheRunAndOpensTheGameOverScreen) {
    Launch();
    bool failed = false;
    Progression().OnRunFailed.Add([&](GameProgressionController&) { failed = true; });
    ASSERT_TRUE(FinishTransition());
    LoseLevel();
    EXPECT_TRUE(failed);
    game::GameOverScreenController* screen = game::RunHud::DefeatScreen(*world);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());
    EXPECT_EQ(screen->levelCount->text(), "0/2");
    EXPECT_TRUE(screen->items.empty());
    EXPECT_EQ(screen->description->text(), Statistics().GetTimePlayed());
    EXPECT_FALSE(Statistics().isRunWin);
    EXPECT_FALSE(game::SaveLoadController::Instance->FullSaveData()->Find("GameSave"));
}

TEST_F(ShippedRunTest, AContinuedRunRunsTheSavedStepAgainAsTheUninterruptedRunDid) {
    // The uninterrupted run.
    std::vector<std::string> uninterrupted;
    SeedStreams();
    Launch();
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(FinishTransition());
        uninterrupted.push_back(StepContent());
        PlayStep();
    }
    Quit();

    for (int quitAt = 0; quitAt < 4; ++quitAt) {
        SCOPED_TRACE("quit at step " + std::to_string(quitAt));
        std::filesystem::remove_all(folder.path() / "prefs");
        SeedStreams();
        Launch();
        for (int step = 0; step < quitAt; ++step) PlayStep();
        ASSERT_EQ(Progression().actionCount, quitAt + 1);  // step quitAt has begun: the run is saved
        const std::vector<std::string> held = InventoryNames();
        Quit();

        // The continued run's first save sees the inventory restored and the run still just loaded.
        bool sawFirstSave = false;
        engine::ListenerId probe = game::GameLevelSaveLoadController::GameSaveEvent.Add([&] {
            if (sawFirstSave) return;
            sawFirstSave = true;
            EXPECT_EQ(InventoryNames(), held);
            EXPECT_TRUE(world->FindObjectOfType<game::GameLevelSaveLoadController>(true)
                            ->GetSaveData()
                            .isGameJustLoaded);
        });
        // Streams that moved on since: the continued run takes them back from its save.
        game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(98).GetState());
        game::GameRandom::SetState(game::GameRandom::RandomType::itemPooling, engine::Random(99).GetState());
        Launch();
        game::GameLevelSaveLoadController::GameSaveEvent.Remove(probe);
        EXPECT_TRUE(sawFirstSave);
        EXPECT_TRUE(Progression().IsContinuedRun());
        std::vector<std::string> collected;  // the statistics hear the restored items
        for (const auto& item : Statistics().ItemsCollected) collected.push_back(item.Name);
        EXPECT_EQ(collected, held);
        ASSERT_EQ(Progression().actionCount, quitAt + 1);
        ASSERT_TRUE(FinishTransition());
        EXPECT_EQ(StepContent(), uninterrupted[static_cast<size_t>(quitAt)]);
        Quit();
    }
}

// The shipped pools over a long run's eight windows (treasure rooms and shops in turn): every window offers its
// three items, never one twice, and an item offered before comes again only once its kind of pool is empty.
TEST_F(ShippedRunTest, ALongRunsOffersRepeatOnlyOnceThePoolsAreEmpty) {
    SeedStreams();
    Launch();
    game::ItemPoolController& pools = *Progression().ItemPoolController;
    game::ShopRoomController& shop = *Progression().ShopRoomController;
    game::TreasureRoomController& treasure = *Progression().TreasureRoomController;
    std::set<std::string> offeredBefore;
    for (int window = 0; window < 8; ++window) {
        const bool isShop = window % 2 == 1;
        std::vector<std::string> names;
        if (isShop) {
            shop.CreateShopWindow();
            for (const auto& offer : shop.items) names.push_back(offer.item->Name);
            shop.CloseWindow();
        } else {
            treasure.CreateWindow();
            for (const auto& item : treasure.items) names.push_back(item->Name);
            treasure.CloseWindow();
        }
        SCOPED_TRACE("window " + std::to_string(window));
        EXPECT_EQ(names.size(), 3u);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "an item twice";
        const bool repeats = std::any_of(names.begin(), names.end(),
                                         [&](const std::string& n) { return offeredBefore.count(n) > 0; });
        const game::ItemPool& pool =
            *pools.GetPool(isShop ? game::ItemPoolType::shop : game::ItemPoolType::trasure);
        if (repeats) {
            EXPECT_TRUE(pool.items.empty()) << "an item again while others were left";
        }
        offeredBefore.insert(names.begin(), names.end());
        driver->Step();
    }
}

}  // namespace
}  // namespace run_tests
