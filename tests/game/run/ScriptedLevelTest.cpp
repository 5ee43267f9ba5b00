// A level of the shipped level scene played headless through the board hub's input, as a player would: tap a
// cell to select it, tap it again to dig with the pickaxe. Digging every secret room wins the level; missing
// until no heart is left offers a revive, and giving it up ends the level in defeat and fails the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/presentation/wallet/ReviveWindowController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using engine::Vec2Int;

class ScriptedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Load().empty());
        board_tests::SeedLevelGen(77);
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        driver.Step();
        hub = game::MainGameLevelMapController::Instance;
        hub->onLevelOver.Add([this] { order.push_back("over"); });
        hub->onVictory.Add([this] { order.push_back("victory"); });
        hub->onDefeat.Add([this] { order.push_back("defeat"); });
        game::GameProgressionController::Instance->OnRunFailed.Add(
            [this](game::GameProgressionController&) { order.push_back("run failed"); });
        bool started = false;
        hub->levelStarted.Add([&started] { started = true; });
        ASSERT_TRUE(driver.RunUntil([&] { return started; }, 600));  // the campaign's first level
        driver.RunFor(2);                                            // the rooms are drawn
    }
    void TearDown() override { world.Shutdown(); }

    // Two taps on a cell: the first selects it, the second uses the pickaxe there.
    void Tap(Vec2Int cell) {
        hub->GameLevelInputManager->SetCurentTilePosition(cell);
        hub->GameLevelInputManager->Listener->OnActivate.Invoke();
        driver.Step();
    }
    // The first covered cell next to the light whose room is (or is not) a secret room.
    std::optional<Vec2Int> Diggable(bool secret) const {
        const game::LevelMap& map = *hub->LevelMap;
        for (int x = 0; x < map.LevelX; ++x)
            for (int y = 0; y < map.LevelY; ++y) {
                const Vec2Int c{x, y};
                const game::Room* room = map.GetRoom(c);
                if (hub->GameMapRoomUnlockController->IsUnlocked(c) ||
                    !hub->GameMapRoomUnlockController->CanCheckToUnlock(c))
                    continue;
                if ((room && room->IsSecret()) == secret && (secret || !room) &&
                    !hub->GameTilemapController->IsMarked(c))
                    return c;
            }
        return std::nullopt;
    }
    std::string Hearts() const {
        std::string out;
        for (const game::HpObject* h : game::Player::instance->playerHPController->hpObjects)
            out += "reb"[static_cast<int>(h->type)];
        return out;
    }

    engine::Content content{UG_CONTENT_DIR};
    engine::World world{content};
    engine::HeadlessDriver driver{world};
    game::MainGameLevelMapController* hub = nullptr;
    std::vector<std::string> order;
};

TEST_F(ScriptedLevel, DiggingEverySecretRoomWinsTheLevel) {
    const std::string hearts = Hearts();
    for (int taps = 0; taps < 50 && !hub->IsVictoryPending(); ++taps) {
        std::optional<Vec2Int> cell = Diggable(true);
        ASSERT_TRUE(cell) << "a secret room out of reach";
        Tap(*cell);
    }
    driver.RunFor(1.1);
    EXPECT_EQ(order, (std::vector<std::string>{"over", "victory"}));
    EXPECT_EQ(Hearts(), hearts);  // every dig hit
    EXPECT_GT(game::Player::instance->goldController->gold, 0);
}

TEST_F(ScriptedLevel, MissingUntilNoHeartIsLeftOffersARevivalAndGivingItUpEndsInDefeat) {
    EXPECT_EQ(Hearts(), "rrr");
    auto revive = [this] { return world.FindObjectOfType<game::ReviveWindowController>(); };
    for (int taps = 0; taps < 10 && !revive(); ++taps) {
        std::optional<Vec2Int> cell = Diggable(false);
        ASSERT_TRUE(cell);
        Tap(*cell);
    }
    EXPECT_EQ(Hearts(), "eee");
    ASSERT_TRUE(revive());
    EXPECT_TRUE(order.empty()) << "no defeat while the revive is offered";
    revive()->DeclineReviveButton->OnPointerClick({});
    ASSERT_TRUE(driver.RunUntil([&] { return !order.empty(); }, 120));  // after the window's exit
    EXPECT_THAT(order, testing::UnorderedElementsAre("defeat", "run failed"));
}

}  // namespace
