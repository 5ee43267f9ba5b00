// The boss rush in the shipped game, headless: a step of several boards shown in rotation, one switch after
// every dig, each board coming back as it was left; completed boards leave the rotation without the next
// one being skipped, the last one wins the step and the next plain level is won as usual; the countdown
// forces a switch and costs a heart; a run continued mid-rush gets the same boards; the content check
// refuses a rush that could never be won.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/foundation/options/GamePlayOptions.h"
#include "game/foundation/random/GameRandom.h"
#include "game/generation/driver/LevelMapText.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/run/bossrush/BossRushController.h"
#include "game/run/bossrush/BossRush_Counter.h"
#include "game/run/bossrush/Progression_LoadBossRush.h"
#include "game/run/level/GameVictoryController.h"
#include "game/run/level/Normal_VictoryBhaviour.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/items/Item.h"
#include "game/run/items/behaviours/MagicWand_Agent.h"
#include "game/map/RoomType.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

using engine::Vec2Int;
using game::BossRushController;

// Rushes of shipped levels, each followed by a plain level: Crypt boards have three secret rooms, Cellar
// boards one.
const char* kRushAssets = R"([
  {"type": "Progression_LoadBossRush", "id": "test/ThreeCrypts", "needTransition": true, "prefab": "run/BossRush",
   "useTimer": false, "levelSize": [13, 13],
   "GenerationParams": ["generation/Level_Crypt", "generation/Level_Crypt", "generation/Level_Crypt"]},
  {"type": "Progression_LoadBossRush", "id": "test/CellarFirst", "needTransition": true, "prefab": "run/BossRush",
   "useTimer": false, "levelSize": [13, 13],
   "GenerationParams": ["generation/Level_Cellar", "generation/Level_Crypt", "generation/Level_Cellar"]},
  {"type": "Progression_LoadBossRush", "id": "test/TimedCellars", "needTransition": true, "prefab": "run/BossRush",
   "levelSize": [13, 13], "GenerationParams": ["generation/Level_Cellar", "generation/Level_Cellar"]},
  {"type": "CompainLevelsData_SO", "id": "test/Crypts", "CampaignName": "Test_Crypts", "levels": [
    {"levelAction": "test/ThreeCrypts", "level": "levels/Crypt"}, {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}]},
  {"type": "CompainLevelsData_SO", "id": "test/CellarFirstRun", "CampaignName": "Test_CellarFirst", "levels": [
    {"levelAction": "test/CellarFirst", "level": "levels/Crypt"}, {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}]},
  {"type": "CompainLevelsData_SO", "id": "test/Timed", "CampaignName": "Test_Timed", "levels": [
    {"levelAction": "test/TimedCellars", "level": "levels/Cellar"}]}
])";

class BossRushTest : public ::testing::Test, public ShippedRunFixture {
protected:
    explicit BossRushTest(std::string campaign = "test/Crypts") : ShippedRunFixture(kRushAssets, std::move(campaign)) {}
    ~BossRushTest() override {
        BossRushController::OnNewLevelFistLoop.Remove(firstLoopHook_);
        game::GamePlayOptions::data.noVisualCluter = false;
    }

    BossRushController& Rush() const { return *game::Progression_LoadBossRush::bossRush; }
    bool StaticShown() const { return Rush().tvStatic->activeSelf(); }

    // Starts the run and waits for the first board to take taps; keeps the boards in generation order and
    // counts the first-loop events from there.
    void StartRush(const std::function<void()>& beforeFirstBoard = {}) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return game::Progression_LoadBossRush::bossRush.Get() != nullptr; }));
        if (beforeFirstBoard) beforeFirstBoard();
        ASSERT_TRUE(WaitPlayable());
        boards.clear();
        for (const auto& board : Rush().levelDatas) boards.push_back(board.levelMap.get());
        firstLoopHook_ = BossRushController::OnNewLevelFistLoop.Add([this] { firstLoops.push_back(Shown()); });
    }
    // A board is shown and takes taps.
    bool Playable() const {
        const game::BossRushController* rush = game::Progression_LoadBossRush::bossRush.Get();
        return rush && rush->CurrentBoard() && !rush->InputListener->enabled() &&
               Hub().GameLevelInputManager->Listener->IsActive();
    }
    bool WaitPlayable() {
        return RunUntil([this] { return Playable(); });
    }
    // Which board (in generation order) the hub shows; -1 for none of the rush's.
    int Shown() const {
        for (size_t i = 0; i < boards.size(); ++i)
            if (boards[i] == Hub().LevelMap.get()) return static_cast<int>(i);
        return -1;
    }
    // Digs a secret room of the board shown and waits for the next board (none after the rush's last room);
    // whether TV static showed meanwhile.
    bool DigSecretAndSwitch() {
        const std::optional<Vec2Int> cell = Diggable(true);
        EXPECT_TRUE(cell.has_value());
        if (!cell) return false;
        Dig(*cell);
        if (Rush().IsOver()) return false;  // that was the rush's last room: no more switches
        bool staticShown = false;
        EXPECT_TRUE(RunUntil([&] {
            staticShown = staticShown || StaticShown();
            return Rush().InputListener->enabled();
        }));
        EXPECT_TRUE(RunUntil([&] {
            staticShown = staticShown || StaticShown();
            return Playable();
        }));
        return staticShown;
    }
    void PlaceFlag(Vec2Int cell) {
        Hub().GameLevelInputManager->SetCurentTilePosition(cell);
        Hub().GameLevelInputManager->Listener->OnAlternativeAction.Invoke();
    }
    std::vector<Vec2Int> Flags() const {
        game::GameTilemapController::SaveData marks;
        Hub().GameTilemapController->Save(marks);
        std::vector<Vec2Int> cells;
        for (const auto& flag : marks.flags) cells.push_back(flag.cell);
        return cells;
    }
    int Hearts() const { return game::Player::instance->playerHPController->GetWorkingHp(); }
    int SecretRoomsFound() const {
        int found = 0;
        for (const auto& room : Hub().LevelMap->rooms)
            found += room->IsSecret() && Hub().GameMapRoomUnlockController->IsUnlocked(*room) ? 1 : 0;
        return found;
    }
    std::string CounterText() const { return Rush().counter->text->text(); }

    std::vector<const game::LevelMap*> boards;  // in generation order
    std::vector<int> firstLoops;                // the board shown at each first-loop event

private:
    engine::ListenerId firstLoopHook_ = 0;
};

TEST_F(BossRushTest, BoardsRotateAfterEveryActionAndComeBackAsTheyWereLeft) {
    StartRush();
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(CounterText(), "0/3");
    EXPECT_EQ(Shown(), 0);
    const int hearts = Hearts();

    // Each board gets a flag and a found secret room; each dig switches to the next board behind TV static.
    std::map<int, Vec2Int> flagOf;
    std::map<int, std::vector<Vec2Int>> marksOf;
    std::vector<int> shown{Shown()};
    for (int dig = 0; dig < 3; ++dig) {
        const int board = Shown();
        const std::optional<Vec2Int> free = Diggable(false);
        ASSERT_TRUE(free.has_value());
        PlaceFlag(*free);
        flagOf[board] = *free;
        const std::optional<Vec2Int> secret = Diggable(true);
        ASSERT_TRUE(secret.has_value());
        Dig(*secret);
        marksOf[board] = Hub().GameTilemapController->markedPos;
        bool staticShown = false;
        ASSERT_TRUE(RunUntil([&] {
            staticShown = staticShown || StaticShown();
            return Rush().InputListener->enabled();
        }));
        ASSERT_TRUE(RunUntil([&] {
            staticShown = staticShown || StaticShown();
            return Playable();
        }));
        EXPECT_TRUE(staticShown) << "switch " << dig;
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    // Board 0 is back with its flag, its markers and its found room; the others wait with theirs.
    EXPECT_EQ(Flags(), std::vector<Vec2Int>{flagOf[0]});
    EXPECT_EQ(Hub().GameTilemapController->markedPos, marksOf[0]);
    DigSecretAndSwitch();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Flags(), std::vector<Vec2Int>{flagOf[1]});
    EXPECT_EQ(Hub().GameTilemapController->markedPos, marksOf[1]);
    EXPECT_EQ(SecretRoomsFound(), 1);
    // Level-start effects hear each board after the first once, at its first showing; board 0 never.
    EXPECT_EQ(firstLoops, (std::vector<int>{1, 2}));
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_EQ(CounterText(), "0/3");
}

TEST_F(BossRushTest, ALevelStartEffectActsOnceOnEveryBoard) {
    // The crystal ball finds a secret room at every level start: on the first board with the level's own
    // start, on each later board at its first showing, and never again when the rotation comes back.
    StartRush([this] {
        game::PlayerItemsController& items = *game::Player::instance->itemsController;
        auto* ball = world->Instantiate<game::Item>(*content.FindTemplate("items/CrystalBall"), &items.gameObject());
        items.AddItem(ball, items.ExternalArgs());
    });
    std::vector<int> found{SecretRoomsFound()};
    for (int dig = 0; dig < 3; ++dig) {
        DigSecretAndSwitch();
        found.push_back(SecretRoomsFound());
    }
    EXPECT_EQ(found, (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(BossRushTest, TheMagicWandsAgentUncoversItsKindOnEveryBoard) {
    // Fixed boards: a board whose other kinds a single dig finished would leave the rotation and change which
    // board comes next.
    game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(61).GetState());
    engine::Random::Global().InitState(62);
    const auto* secret = content.assets().Get<game::RoomType>("rooms/Secret");
    StartRush([&] {
        if (!game::MagicWand_Agent::Instance) world->Instantiate(*content.FindTemplate("run/MagicWandAgent"));
        game::MagicWand_Agent::Instance->AddNewType(secret);
    });
    auto kindLeftCovered = [&] {
        int covered = 0;
        for (const auto& room : Hub().LevelMap->rooms)
            covered += room->type == secret && !Hub().GameMapRoomUnlockController->IsUnlocked(*room) ? 1 : 0;
        return covered;
    };
    std::vector<int> covered{kindLeftCovered()};
    for (int dig = 0; dig < 2; ++dig) {
        DigSecretAndSwitch();
        covered.push_back(kindLeftCovered());
    }
    EXPECT_EQ(covered, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Shown(), 2);
}

TEST_F(BossRushTest, WithLessVisualClutterTheSwitchShowsNoStatic) {
    StartRush();
    game::GamePlayOptions::data.noVisualCluter = true;  // after the profile has given the options their record
    EXPECT_FALSE(DigSecretAndSwitch());
    EXPECT_EQ(Shown(), 1);
}

class BossRushCompletionTest : public BossRushTest {
protected:
    BossRushCompletionTest() : BossRushTest("test/CellarFirstRun") {}
};

TEST_F(BossRushCompletionTest, CompletedBoardsLeaveWithoutSkippingAndTheLastWinsTheStepThenPlainLevelsWinAgain) {
    StartRush();
    ASSERT_EQ(boards.size(), 3u);
    // Board 0 (one secret room) is done with one dig: it leaves, and the board that takes its slot is next.
    DigSecretAndSwitch();
    EXPECT_EQ(CounterText(), "1/3");
    EXPECT_EQ(Rush().levelDatas.size(), 2u);
    EXPECT_EQ(Shown(), 1);
    DigSecretAndSwitch();  // board 1 keeps two rooms to find
    EXPECT_EQ(Shown(), 2);
    DigSecretAndSwitch();  // board 2 done
    EXPECT_EQ(CounterText(), "2/3");
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Hub().IsVictoryPending());
    // One board left: the switches show no static and bring the same board back.
    EXPECT_FALSE(DigSecretAndSwitch());
    EXPECT_EQ(Shown(), 1);
    const int step = Progression().actionCount;
    DigSecretAndSwitch();  // the last room of the last board wins the step
    EXPECT_EQ(CounterText(), "3/3");
    EXPECT_TRUE(Rush().IsOver());
    ASSERT_TRUE(RunUntil([this] { return Hub().IsLevelOver(); }));
    ASSERT_TRUE(RunUntil([&] { return Progression().actionCount == step + 1; }));
    EXPECT_TRUE(RunUntil([this] { return !Rush().counter->gameObject().activeSelf(); }, 3));

    // The plain level after the rush: the normal victory rule is back and nothing of the rush switches it.
    ASSERT_TRUE(FinishTransition());
    ASSERT_TRUE(RunUntil([this] { return Hub().GameLevelInputManager->Listener->IsActive(); }));
    EXPECT_NE(dynamic_cast<game::Normal_VictoryBhaviour*>(game::GameVictoryController::instance->VictoryBehaviour.get()),
              nullptr);
    const game::LevelMap* level = Hub().LevelMap.get();
    Dig(*Diggable(false));
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Hub().LevelMap.get(), level);
    WinLevel();
    EXPECT_TRUE(Hub().IsLevelOver());
    EXPECT_TRUE(RunUntil([&] { return Progression().actionCount == step + 2; }));
}

class BossRushTimerTest : public BossRushTest {
protected:
    BossRushTimerTest() : BossRushTest("test/Timed") {}
};

TEST_F(BossRushTimerTest, AShowingLeftIdleCostsAHeartAndSwitchesButNotWhenItsBoardWasJustDone) {
    StartRush();
    const int hearts = Hearts();
    ASSERT_TRUE(RunUntil([this] { return Shown() == 1; }, Rush().timerLength + 3));
    EXPECT_EQ(Hearts(), hearts - 1);
    ASSERT_TRUE(WaitPlayable());
    // The board's last room is found and the time runs out in the same frame: no heart for it.
    Dig(*Diggable(true));
    Rush().timer->curentTime = Rush().timer->targetTime;
    driver->Step();
    EXPECT_EQ(Hearts(), hearts - 1);
}

TEST_F(BossRushTest, AContinuedRunMidRushRegeneratesTheSameBoards) {
    StartRush();
    std::vector<std::string> before;
    for (const auto& board : Rush().levelDatas) before.push_back(game::LevelMapText(*board.levelMap));
    DigSecretAndSwitch();
    Quit();
    Launch();
    ASSERT_TRUE(WaitPlayable());
    std::vector<std::string> after;
    for (const auto& board : Rush().levelDatas) after.push_back(game::LevelMapText(*board.levelMap));
    EXPECT_EQ(after, before);
    EXPECT_EQ(CounterText(), "0/3");
}

TEST(BossRushContentTest, ARushThatCouldNeverBeWonIsRefused) {
    engine::Content content(UG_CONTENT_DIR);
    ASSERT_TRUE(content.Load().empty());
    engine::ContentProblems problems;
    content.assets().LoadText(R"([
      {"type": "Progression_LoadBossRush", "id": "test/NoBoards", "needTransition": true, "prefab": "run/BossRush",
       "GenerationParams": []},
      {"type": "Progression_LoadBossRush", "id": "test/NoTransition", "prefab": "run/BossRush",
       "GenerationParams": ["generation/Level_Cellar"]},
      {"type": "AbyssMode_CampaignChanger", "id": "test/NoRushes", "template": "campaigns/BossRush",
       "levelDimentions": [2, 0], "maxIndexLevelDimention": 0}])",
                              "test.json", &content, problems);
    ASSERT_TRUE(problems.empty()) << problems.ToString();
    content.assets().ValidateAll(problems);
    const std::string text = problems.ToString();
    EXPECT_NE(text.find("test/NoBoards"), std::string::npos) << text;
    EXPECT_NE(text.find("test/NoTransition"), std::string::npos) << text;
    EXPECT_NE(text.find("levelDimentions[1]"), std::string::npos) << text;
    EXPECT_NE(text.find("maxIndexLevelDimention"), std::string::npos) << text;
}

}  // namespace
}  // namespace run_tests
