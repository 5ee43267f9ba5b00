// The progression: steps in order with the victory step after the last, the transition events around a step
// (the save before the step advances), the help text, the run's copy of its campaign, and continuing a saved
// run at the step it was saved on.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/foundation/random/GameRandom.h"
#include "game/input/InputListener.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/pools/ItemPoolController.h"
#include "tests/game/run/ProgressionFixture.h"

namespace run_tests {
namespace {

using game::GameProgressionController;

// The campaign played here has three steps: Enter with a transition, Quiet without one, then Enter
// again. actionCount is the number of steps begun, so it also serves as the zero-based index of
// the next one.
class ProgressionTest : public ::testing::Test, public ProgressionFixture {};

TEST_F(ProgressionTest, StepsRunInOrderThenTheVictoryStepAndThenNothing) {
    int completed = 0;
    Play();
    Progression().OnRunCompleted.Add([&](GameProgressionController&) { ++completed; });
    // The transition has not been finished yet: a step's action runs before its transition ends.
    EXPECT_EQ(stepsRun, (std::vector<std::string>{"test/Enter 1"}));
    FinishTransition();
    Progression().LoadNextStep();  // the quiet step runs at once
    Progression().LoadNextStep();
    EXPECT_EQ(stepsRun, (std::vector<std::string>{"test/Enter 1", "test/Quiet 2", "test/Enter 3"}));
    // Counts the two Enter steps and leaves out the quiet one.
    EXPECT_EQ(Progression().actionsForTransition, 2);
    FinishTransition();

    Progression().LoadNextStep();  // the victory step
    EXPECT_EQ(completed, 0) << "the run completes when the victory step's transition ends";
    FinishTransition();
    EXPECT_EQ(completed, 1);
    // Three campaign steps plus the victory step. The further call below must neither raise the
    // count nor start a transition.
    EXPECT_EQ(Progression().actionCount, 4);
    Progression().LoadNextStep();
    EXPECT_EQ(Progression().actionCount, 4);
    EXPECT_FALSE(Screen().IsRunning());
    EXPECT_FALSE(RunSave().GetSaveData().HasRun()) << "the completed run's save is deleted";
}

TEST_F(ProgressionTest, ATransitionSavesBeforeTheStepAdvancesAndAnnouncesTheStepWhenItEnds) {
    std::vector<std::string> events;
    Play();
    GameProgressionController& p = Progression();
    FinishTransition();
    p.LoadNextStep();  // the quiet step, no transition
    // The listeners are added after the quiet step, so the list holds the events of the third step
    // alone.
    p.transitionStarted.Add([&](GameProgressionController& q) {
        auto saved = SavedPart();
        // A missing save is written as -1, which fails the comparison below instead of
        // dereferencing nothing. Both numbers are expected to be 2: the save is already written
        // and the count not yet raised, so a continued run starts at this same step.
        events.push_back("started, saved at " + std::to_string(saved ? saved->actionCount : -1) + ", count " +
                         std::to_string(q.actionCount));
    });
    p.transitionFadeInEnd.Add([&](GameProgressionController&) { events.push_back("opaque"); });
    p.transitionEnded.Add([&](GameProgressionController&) { events.push_back("ended"); });
    // The index is zero-based, so the third step reports 2. Level and action are checked for null
    // first, as a step can lack a level.
    p.NewActionLoaded.Add([&](GameProgressionController::ActionEventArgs& a) {
        events.push_back("loaded " + std::to_string(a.index) + " " +
                         (a.LevelData ? a.LevelData->levelName : "-") + " " +
                         (a.action ? a.action->id : "-"));
    });
    p.LoadNextStep();
    // The screen does not show the level's own name, which is "Two" and arrives with the loaded
    // event.
    EXPECT_EQ(Screen().levelNameText->text(), "Enter");
    FinishTransition();
    EXPECT_EQ(events, (std::vector<std::string>{"started, saved at 2, count 2", "opaque", "ended",
                                                "loaded 2 Two test/Enter"}));
    EXPECT_EQ(HelpShown(), "Dig!") << "step 2 has an empty help text: the first step's stays";
}

TEST_F(ProgressionTest, TheFirstStepsHelpTextIsShownWhenItsTransitionEnds) {
    Play();
    EXPECT_EQ(HelpShown(), "");
    FinishTransition();
    EXPECT_EQ(HelpShown(), "Dig!");
    EXPECT_EQ(Progression().GetCurentHelpData()->helpText, "Dig!");
}

// Play returns with the transition still running, which is why the input is already enabled at the
// first check.
TEST_F(ProgressionTest, TheTransitionInputIsOnlyOnDuringATransitionAndShortensIt) {
    Play();
    auto* input = Progression().TransitionScreenInput.Get();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->enabled());
    const double start = game.world->time().time;
    input->OnActivate.Invoke();  // during the fade-in: the fade-out follows at once
    FinishTransition();
    // The limit lies between the two cases: the fades alone take 0.5 s, while with the wait it
    // would be 1 s.
    EXPECT_LT(game.world->time().time - start, 0.75) << "two quarter-second fades and no half-second wait";
    EXPECT_FALSE(input->enabled());
    // Cutting the transition short still advances the run by exactly one step.
    EXPECT_EQ(Progression().actionCount, 1);
}

TEST_F(ProgressionTest, TheRunPlaysACopyOfItsCampaign) {
    Play();
    GameProgressionController& p = Progression();
    auto* designers = game.content->assets().Get<game::CompainLevelsData_SO>("test/Campaign");
    // A different object with equal content: both checks are needed, since the shared asset itself
    // would pass the second one alone.
    ASSERT_NE(p.Campaign(), designers);
    EXPECT_TRUE(game::CompainLevelsData_SO::AreEqual(p.Campaign(), designers));
    EXPECT_FALSE(game::CompainLevelsData_SO::AreEqual(p.Campaign(), nullptr));
    // Written to the run's level and then looked up in the asset: if the levels were shared, the
    // change would leak into later runs of the campaign.
    p.GetCurentLevel()->levelName = "Changed";
    EXPECT_EQ(designers->levels[0].level->levelName, "One");
    EXPECT_EQ(p.Campaign()->levels[0].levelAction.Get(), designers->levels[0].levelAction.Get())
        << "steps share their actions";
    // The quiet step has no level, and the copy keeps that null.
    EXPECT_EQ(p.Campaign()->levels[1].level.Get(), nullptr);
}

TEST_F(ProgressionTest, AContinuedRunRunsTheSavedStepAgainWithItsPoolsAndBothStreams) {
    Play();
    FinishTransition();
    Progression().LoadNextStep();  // step 1, no transition: no save
    // Two different seeds, so that streams swapped while saving or loading would be noticed.
    const engine::RandomState levelGen = engine::Random(7).GetState(), items = engine::Random(8).GetState();
    game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, levelGen);
    game::GameRandom::SetState(game::GameRandom::RandomType::itemPooling, items);
    Progression().LoadNextStep();  // step 2: saved with actionCount 2
    // Two steps were begun before this one, so the saved count points at the third step.
    ASSERT_EQ(SavedPart()->actionCount, 2);
    EXPECT_EQ(SavedPart()->curentCampaign, "Test_C");
    EXPECT_EQ(SavedPart()->itemNames, (std::vector<std::string>{"A", "B"})) << "a fresh run's default pools";
    // Moves the live stream away from the saved state. Otherwise the check after continuing would
    // pass even if nothing had been restored.
    game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(9).GetState());

    Continue();
    EXPECT_TRUE(Progression().IsContinuedRun());
    // Just the saved step runs; the two before it are not played again.
    EXPECT_EQ(stepsRun, (std::vector<std::string>{"test/Enter 3"}));
    // The same count an uninterrupted run has at this step, so running the step again does not
    // count it twice.
    EXPECT_EQ(Progression().actionsForTransition, 2);
    // This save was made after loading, so it can match only if the stream was restored before the
    // transition saved again.
    EXPECT_EQ(RunSave().GetSaveData().LevelGenSeed, levelGen)
        << "saved again as the step's transition started";
    EXPECT_EQ(game::GameRandom::FindStateOrCreate(game::GameRandom::RandomType::itemPooling), items);
    EXPECT_EQ(SavedPart()->itemNames, (std::vector<std::string>{"A"}))
        << "B, unknown to the catalogue, was dropped";
    EXPECT_FALSE(RunSave().GetSaveData().isGameJustLoaded) << "the transition's save clears it";
    FinishTransition();
    EXPECT_FALSE(RunSave().GetSaveData().isGameJustLoaded);
}

TEST_F(ProgressionTest, AContinuedRunWhosePoolsRanOutKeepsThemEmpty) {
    Play();
    FinishTransition();
    Progression().ItemPoolController->ResetPools();  // every item drawn
    Progression().LoadNextStep();
    Progression().LoadNextStep();  // saved with no item left
    // Makes sure the save really holds an empty list. On loading, that has to mean pools that ran
    // out, not pools that were left unset, or the drawn items would come back.
    ASSERT_TRUE(SavedPart()->itemNames.empty());
    Continue();
    EXPECT_TRUE(Progression().ItemPoolController->GetAllPoolItemNames().empty())
        << "not filled again with the default list";
}

}  // namespace
}  // namespace run_tests
