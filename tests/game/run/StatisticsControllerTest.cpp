// The run's statistics: the secret rooms found in order, levels won, the play time (also while paused) and
// its text, the level count of a campaign, the win streak changed once by every end of a run (victory,
// defeat, restart), the statistics kept across a continued run, and the newest controller as the one the
// end-of-run windows read, cleared when it goes.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/World.h"

#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/endofrun/IWinStreak.h"
#include "game/run/endofrun/RestartController.h"
#include "tests/game/board/LevelFixture.h"
#include "tests/game/run/ProgressionFixture.h"

namespace run_tests {
namespace {

using game::StatisticsController;

TEST(StatisticsControllerTest, TheTimePlayedReadsHoursMinutesSecondsWithoutDays) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the parts carry no leading zeros.
    EXPECT_EQ(StatisticsController::FormatTimePlayed(3725), "1:2:5");
    // 90000 seconds are 25 hours. The full day is dropped rather than added to the hours, which
    // leaves 1.
    EXPECT_EQ(StatisticsController::FormatTimePlayed(90000), "1:0:0");
    // The fraction of a second is cut off, not rounded: 59.9 must not become a full minute.
    EXPECT_EQ(StatisticsController::FormatTimePlayed(59.9), "0:0:59");
}

TEST(StatisticsControllerTest, TheLevelCountCountsTheStepsWithALevel) {
    game::CompainLevelsData_SO campaign;
    game::LevelData level;
    campaign.levels.resize(5);  // level, shop, level, treasure, level
    // Steps 1 and 3 keep no level, so three of the five steps count.
    for (int i : {0, 2, 4}) campaign.levels[static_cast<size_t>(i)].level.Set(&level);
    EXPECT_EQ(StatisticsController::GetLevelCount(&campaign), 3);
    // Without a campaign the count is 0, so a caller needs no null test of its own.
    EXPECT_EQ(StatisticsController::GetLevelCount(nullptr), 0);
}

TEST(StatisticsControllerTest, SecretRoomsFoundAndLevelsWonAreCountedAndTimeRunsWhilePaused) {
    board_tests::LevelFixture::Options options;
    // The controller has to be in the scene the fixture builds, because the next lines read it
    // through Instance without a null check.
    options.extraObjects = R"({"name": "Statistics", "components": [{"type": "StatisticsController"}]})";
    board_tests::LevelFixture f(options);
    StatisticsController& statistics = *StatisticsController::Instance;
    auto map = f.Map({"a.b", "sOa"});
    f.SetUpLevel(map);
    EXPECT_TRUE(statistics.roomsUnlocked.empty()) << "rooms shown at set-up are not found";
    // The two loops go kind by kind, so the expected order does not depend on how the map lists
    // its rooms.
    for (const auto& room : map->rooms)
        if (room->type == &f.kindB) f.unlock->TryUnlockRoom(*room);
    for (const auto& room : map->rooms)
        if (room->type == &f.kindA) f.unlock->TryUnlockRoom(*room);
    // The list has one entry for each room found, not for each kind: the board's two rooms of kind
    // a give kindA twice, after the b found first.
    EXPECT_EQ(statistics.roomsUnlocked, (std::vector<const game::RoomType*>{&f.kindB, &f.kindA, &f.kindA}));
    // The last secret room is now uncovered, which wins the level; the steps give the victory time
    // to reach the count.
    f.StepSeconds(1.1);
    EXPECT_EQ(statistics.levelsCompleted, 1);

    const double before = statistics.gameTimePlayed;
    // A time scale of 0 stops scaled time, so the play time can only grow here if it is taken from
    // unscaled time.
    f.world->time().timeScale = 0;
    f.StepSeconds(2);
    // Two seconds of stepping must add two seconds of play; the tolerance leaves room for the
    // length of a frame.
    EXPECT_NEAR(statistics.gameTimePlayed - before, 2, 0.02);
}

TEST(StatisticsControllerTest, TheInstanceIsTheNewestLiveControllerAndNoneOnceTheLastGoes) {
    engine::Content content{"."};
    content.AddScene("Run", R"({"objects": [
        {"name": "Statistics", "components": [{"type": "StatisticsController"}]}]})");
    content.AddScene("Menu", R"({"objects": []})");
    engine::World world{content};
    engine::HeadlessDriver driver{world};
    world.LoadSceneNow("Run");
    // Both controllers exist at some point of the reload, so the old one going must not clear or
    // replace what the new one registered.
    world.LoadSceneNow("Run");  // reloaded: the new scene's controller
    ASSERT_NE(StatisticsController::Instance, nullptr);
    EXPECT_EQ(StatisticsController::Instance, world.FindObjectOfType<StatisticsController>());

    StatisticsController* older = StatisticsController::Instance;
    auto* newer = world.CreateObject("Newer")->AddComponent<StatisticsController>();
    // The component added last is already the instance when the older one is destroyed. The step
    // that follows lets the destruction take effect before the check.
    world.Destroy(&older->gameObject());
    driver.Step();
    EXPECT_EQ(StatisticsController::Instance, newer) << "an older controller going leaves the newer one";

    // The last controller goes with its scene, and Instance must then be null rather than point to
    // a destroyed component.
    world.LoadSceneNow("Menu");  // a scene without statistics
    EXPECT_EQ(StatisticsController::Instance, nullptr);
    world.Shutdown();
}

// Records the win streak's changes.
class RecordingStreak : public engine::Component, public game::IWinStreak {
public:
    // One entry for each call, in call order, so a comparison catches a change made twice as well
    // as one of the wrong sign.
    std::vector<std::string> changes;
    void AddWinstreak() override { changes.push_back("+"); }
    void RemoveWinstreak() override { changes.push_back("-"); }
    // A constant is enough, since the tests compare the recorded changes and not the streak's
    // length.
    int GetWinstreak() const override { return 0; }
};
ENGINE_COMPONENT(RecordingStreak);

class RunStatisticsTest : public ::testing::Test, public ProgressionFixture {};

TEST_F(RunStatisticsTest, AContinuedRunGoesOnCountingAndAWonRunExtendsTheStreak) {
    Play();
    EXPECT_EQ(Statistics().maxLevelCount, 2) << "the campaign's level steps, when the run starts";
    auto& kinds = game.content->assets();
    // The statistics are set by hand to values a fresh run would not have, so finding them after
    // the continue shows they came from the save.
    Statistics().roomsUnlocked = {kinds.Get<game::RoomType>("test/Red"),
                                  kinds.Get<game::RoomType>("test/Secret")};
    Statistics().levelsCompleted = 1;
    Statistics().RevivesUsed = 4;
    Statistics().gameTimePlayed = 100;
    FinishTransition();
    Progression().LoadNextStep();
    // The values above must be set before this call, as the save read below is taken here.
    Progression().LoadNextStep();  // saved as its transition starts
    std::shared_ptr<game::StatisticsSaveData> saved;
    ASSERT_TRUE(RunSave().GetSaveData().TryGetData("StatisticsSaveData", saved));
    // Rooms are saved as the ids of their kinds, in the order found: 16 for Red, then 12 for
    // Secret.
    EXPECT_EQ(saved->roomIds, (std::vector<int>{16, 12}));
    saved->roomIds.push_back(99);  // a kind the catalogue lacks is skipped on loading

    Continue();
    EXPECT_EQ(Statistics().roomsUnlocked,
              (std::vector<const game::RoomType*>{kinds.Get<game::RoomType>("test/Red"),
                                                  kinds.Get<game::RoomType>("test/Secret")}));
    EXPECT_EQ(Statistics().levelsCompleted, 1);
    EXPECT_EQ(Statistics().RevivesUsed, 4);
    // Only a lower bound can be checked: the clock goes on from the saved 100 seconds as soon as
    // the run continues.
    EXPECT_GE(Statistics().gameTimePlayed, 100);

    // Added after the continue, so the record holds only what the victory does to the streak.
    auto* streak = game.world->CreateObject("Streak")->AddComponent<RecordingStreak>();
    FinishTransition();
    Progression().LoadNextStep();  // the victory step
    FinishTransition();
    EXPECT_TRUE(Statistics().isRunWin);
    EXPECT_EQ(streak->changes, (std::vector<std::string>{"+"}));
}

// The progression fixture's run over a board hub, and a win streak kept across scene loads.
class StreakRun : public ProgressionFixture {
public:
    enum class Step { Win, Lose, Restart, NewRun };

    StreakRun() {
        std::string level = kProgressionLevel;
        // The last closing bracket ends the scene's object list, so the board goes in as its last
        // object. The inserted text opens with a comma and therefore needs an object before it.
        level.insert(level.rfind(']'),
                     R"(, {"name": "Board", "components": [{"type": "MainGameLevelMapController"}]})");
        game.Scene("Level", level);
        engine::GameObject* keeper = game.world->CreateObject("Streak");
        // Without this the keeper would go with the first scene load, and the streak pointer with
        // it. Kept, it records the changes of several runs in one list.
        game.world->DontDestroyOnLoad(keeper);
        streak = keeper->AddComponent<RecordingStreak>();
    }
    void Do(Step step) {
        switch (step) {
            case Step::Win:  // every step of the campaign, then the victory step's transition
                for (int i = 0; i < 3; ++i) {
                    FinishTransition();
                    Progression().LoadNextStep();
                }
                FinishTransition();
                break;
            case Step::Lose:
                FinishTransition();
                // The defeat is raised directly on the board hub, so no hearts have to be lost
                // first. The hub must exist at this point, also when the step follows a victory.
                game::MainGameLevelMapController::Instance->onDefeat.Invoke();
                break;
            case Step::Restart:  // the scene is loaded again: a new run starts
                game::RestartController::Restart(*game.world);
                // The frame lets the restarted scene come up before the next step acts on it.
                game.Frame();
                break;
            case Step::NewRun:
                game.Load("Level");
                game.Frame();
                break;
        }
    }

    // Not owned: the world holds the component, and it stays valid across loads because its object
    // does.
    RecordingStreak* streak = nullptr;
};

TEST(RunStreakTest, EveryEndOfARunChangesTheStreakOnce) {
    using Step = StreakRun::Step;
    // A run counts once, by whichever end comes first. Win then Lose stays at "+", because the
    // defeat belongs to a run already counted. Restart then Lose gives two minuses, because the
    // restart ends one run and the defeat ends the next. Win then Restart adds nothing, as the run
    // left behind was already over.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> changes;
    } cases[] = {
        {"a victory", {Step::Win}, {"+"}},
        {"a defeat", {Step::Lose}, {"-"}},
        {"a restart", {Step::Restart}, {"-"}},
        {"a won run, then a lost one", {Step::Win, Step::NewRun, Step::Lose}, {"+", "-"}},
        {"a restart, then a lost run", {Step::Restart, Step::Lose}, {"-", "-"}},
        {"a defeat after the victory of the same run", {Step::Win, Step::Lose}, {"+"}},
        {"a new run from the end screen of a won run", {Step::Win, Step::Restart}, {"+"}},
        {"a new run from the end screen of a lost run", {Step::Lose, Step::Restart}, {"-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and recorder, so no change carries over from the case
        // before.
        StreakRun run;
        run.Play();
        for (Step step : c.steps) run.Do(step);
        EXPECT_EQ(run.streak->changes, c.changes);
    }
}

}  // namespace
}  // namespace run_tests
