// Runs started and continued from the shipped menu, through the real scene loads: a new run of each
// campaign, continuing a saved run after a restart, the win streak a new run breaks, a choice that cannot
// start, and a saved run whose campaign the game no longer has.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/AutoSaveController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/foundation/runsave/RunSaveRecords.h"
#include "game/presentation/menu/ContinueGameButton.h"
#include "game/presentation/menu/StartChallengeButton.h"
#include "game/presentation/menu/StartCampaignButton.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/meta/statistics/MainStatisticsCollector.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/progression/GameProgressionController.h"
#include "tests/game/presentation/menu/MenuFixture.h"

namespace presentation_tests {
namespace {

// Starts, saves and continues runs through the real menu and level scenes, then checks the
// campaign, the save, the win streak and the current challenge. StartFrom() goes from a menu
// button to a running level, and SaveAndLeave() saves there and comes back to the menu, so the two
// are used in that order. The helpers look up the game's instances and scene objects at each call,
// because scene loads and relaunches can replace them.
class RunStartTest : public testing::Test {
protected:
    RunStartTest() { f.Launch(); }

    // The lifetime win streak.
    int& Streak() const { return game::MainStatisticsCollector::Instance->Winstreak; }

    // The pointer's type selects which part of the profile is looked up. The result is used
    // without a check, so this needs a running game with its profile set up.
    game::GameLevelSaveLoadController& RunSave() const {
        game::GameLevelSaveLoadController* run = nullptr;
        game::SaveLoadController::Instance->TryGetSaveLoadComponent(run);
        return *run;
    }
    // Clicks a button of the menu and waits for the level scene's run to start.
    std::string StartFrom(const std::string& button) {
        f.Click(button);
        // A campaign's button opens the preparation screen; its start control begins the run.
        if (const engine::GameObject* preparation = f.Find("Menu/Preperation"); preparation && preparation->activeSelf())
            f.Click("Menu/Preperation/Window/Panel/Start");
        // The scene name alone is not enough: the campaign is read from the progression instance,
        // so the wait covers both.
        f.driver->RunUntil([this] { return f.SceneName() == "Level" && game::GameProgressionController::Instance; }, 30);
        f.Frames(2);
        const auto* progression = game::GameProgressionController::Instance;
        // A start that failed comes back as "no run", which shows up in the caller's comparison
        // instead of as a null access.
        return progression && progression->Campaign() ? progression->Campaign()->CampaignName : "no run";
    }
    // Saves the run as the level's autosave does, then goes back to the menu.
    void SaveAndLeave() {
        // Works only in the level scene, where the autosave component lives, so a run must have
        // been started before.
        f.world->FindObjectOfType<game::AutoSaveController>()->SaveGame();
        f.Frames(1);
        f.world->LoadScene("MainMenu");  // which reads the profile again from storage
        f.driver->RunUntil([this] { return f.SceneName() == "MainMenu"; }, 10);
        f.Frames(1);
        // A fatal assertion inside a helper leaves only the helper; the calling test goes on with
        // its next line.
        ASSERT_TRUE(RunSave().HasSaveData());
    }
    game::ChallengeRunController& Registry() const {
        return *f.content.assets().Get<game::ChallengeRunController>("challenges/Registry");
    }
    engine::Button& ContinueButton() const {
        return *f.Find("Menu/Main/Continue")->GetComponent<engine::Button>();
    }

    MenuFixture f;
};

TEST_F(RunStartTest, EachCampaignButtonStartsANewRunOfItsCampaign) {
    struct Case {
        const char* screen_button;
        const char* campaign;
    };
    // Each round begins and ends on the main menu, which lets the next one click NewRun again.
    for (const Case& c : {Case{"Menu/StartRun/Easy", "Easy_C"}, Case{"Menu/StartRun/Normal", "Normal_C"},
                          Case{"Menu/StartRun/Long", "Long_C"}}) {
        f.Click("Menu/Main/Buttons/NewRun");
        EXPECT_EQ(StartFrom(c.screen_button), c.campaign);
        EXPECT_TRUE(f.Find("Menu/Loading") == nullptr) << "the menu scene is gone";
        // Leaves the level without the autosave call, unlike SaveAndLeave(), as this test is not
        // about saved runs.
        f.world->LoadScene("MainMenu");
        f.driver->RunUntil([this] { return f.SceneName() == "MainMenu"; }, 10);
        f.Frames(1);
    }
}

TEST_F(RunStartTest, ASavedRunIsOfferedAfterARestartAndContinuesWithItsCampaignAndStreak) {
    EXPECT_FALSE(ContinueButton().interactable) << "nothing saved yet";
    EXPECT_FALSE(f.Find("Menu/Main/Continue/Campaign")->activeSelf());
    f.Click("Menu/Main/Buttons/NewRun");
    ASSERT_EQ(StartFrom("Menu/StartRun/Easy"), "Easy_C");
    SaveAndLeave();
    f.Relaunch();
    // Set after the restart, so the 3 expected at the end does not depend on the streak having
    // been stored.
    Streak() = 3;
    ASSERT_TRUE(ContinueButton().interactable);
    // The button shows the campaign's display text, "Easy", while the run itself reports the name
    // "Easy_C".
    EXPECT_EQ(f.Find("Menu/Main/Continue/Campaign")->GetComponent<engine::Text>()->text(), "Easy");
    EXPECT_TRUE(f.Find("Menu/Main/Continue/Time")->activeSelf());
    EXPECT_EQ(StartFrom("Menu/Main/Continue"), "Easy_C");
    EXPECT_TRUE(RunSave().HasSaveData()) << "continuing keeps the save";
    EXPECT_EQ(Streak(), 3) << "and the streak";
}

TEST_F(RunStartTest, ANewRunOverASavedOneBreaksTheStreakAndReplacesTheSave) {
    struct Case {
        int before, after;
    };
    f.Click("Menu/Main/Buttons/NewRun");
    StartFrom("Menu/StartRun/Easy");
    SaveAndLeave();
    // A given-up run counts as a loss: a positive streak falls to 0 (3 gives 0), and a losing one
    // grows by one (-2 gives -3).
    for (const Case& c : {Case{3, 0}, Case{-2, -3}}) {
        Streak() = c.before;
        f.Click("Menu/Main/Buttons/NewRun");
        // Long_C differs from the Easy_C run saved before the loop, so the name shows that a new
        // run began and the saved one was not continued.
        EXPECT_EQ(StartFrom("Menu/StartRun/Long"), "Long_C");
        EXPECT_EQ(Streak(), c.after);
        // Puts a saved run back in place, without which the next round would have nothing to break
        // the streak.
        SaveAndLeave();
    }
    // Without a saved run the streak stays.
    RunSave().DeleteSaveData(*game::SaveLoadController::Instance);
    // Set after the save is deleted, so this start has no earlier run to give up and the 2 must
    // survive.
    Streak() = 2;
    f.Click("Menu/Main/Buttons/NewRun");
    StartFrom("Menu/StartRun/Normal");
    EXPECT_EQ(Streak(), 2);
}

TEST_F(RunStartTest, AChoiceThatCannotStartKeepsTheSavedRunAndTheStreak) {
    f.Click("Menu/Main/Buttons/NewRun");
    StartFrom("Menu/StartRun/Easy");
    SaveAndLeave();
    Streak() = 4;
    auto* easy = f.Find("Menu/StartRun/Easy")->GetComponent<game::StartCampaignButton>();
    // Takes the campaign away from the button itself, leaving the saved run and the rest of the
    // menu untouched.
    easy->Campaign.Set(nullptr);
    // Created before the click so that it catches the error logged during it.
    engine::LogCapture log;
    // Called directly, which tests the button's own refusal without first opening its screen.
    easy->OnClick();
    f.Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Campaign not set"));
    EXPECT_EQ(f.SceneName(), "MainMenu");
    // The order of work matters here: the campaign has to be checked before the old run is given
    // up, or a refused start would already have cost the save and the streak.
    EXPECT_TRUE(RunSave().HasSaveData());
    EXPECT_EQ(Streak(), 4);
}

TEST_F(RunStartTest, ASaveOfACampaignTheGameNoLongerHasShowsNoContinueAndLosesNothing) {
    f.Click("Menu/Main/Buttons/Options");
    // A value to recognise later: it belongs to another part of the profile and shows whether that
    // part survives the unusable run save.
    f.Find("Menu/Options/Music")->GetComponent<engine::Slider>()->SetValue(0.7f);
    f.Click("Menu/Options/Back");
    f.Click("Menu/Main/Buttons/NewRun");
    StartFrom("Menu/StartRun/Normal");
    SaveAndLeave();
    std::shared_ptr<game::ProgressionSaveData> part;
    // The part is handed out as a shared pointer into the save data, so changing it through `part`
    // changes what the save call below writes.
    ASSERT_TRUE(RunSave().GetSaveData().TryGetData("GameLevelProgressionSave", part));
    part->curentCampaign = "Retired_C";  // as if a later version had dropped the campaign
    RunSave().Save_SaveData(*game::SaveLoadController::Instance);
    f.Frames(2);

    // Has to exist before the relaunch, because the error is logged while the game starts and its
    // menu looks at the save.
    engine::LogCapture log;
    f.Relaunch();
    // The whole object is hidden here, whereas with no save at all the button is visible but not
    // interactable.
    EXPECT_FALSE(f.Find("Menu/Main/Continue")->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CouldNotFindCampaign"));
    EXPECT_EQ(f.Selected(), "none");
    f.Press(engine::Key::DownArrow);
    // The first move selects the topmost usable control; with Continue hidden that must be NewRun.
    EXPECT_EQ(f.Selected(), "Main/Buttons/NewRun") << "the menu works on";
    EXPECT_TRUE(RunSave().HasSaveData()) << "the save is kept";
    // Looked up after the relaunch, so the volume read below is the one loaded from storage.
    game::OptionsSaveLoadDataHolder* options = nullptr;
    game::SaveLoadController::Instance->TryGetSaveLoadComponent(options);
    EXPECT_FLOAT_EQ(options->GetSaveData().musicVolume, 0.7f) << "and so is the rest of the profile";
}

TEST_F(RunStartTest, TheChallengeListShowsEveryChallengeInOrderWithItsStateAndIsBuiltAnewEachTime) {
    game::ChallengeRunController& registry = Registry();
    ASSERT_GE(registry.allChalanges.size(), 3u);
    game::ChallengeRunData* done = registry.allChalanges[0].Get();
    // The locked challenge sits between unlocked ones or at the end of the list, never first, so
    // the checks on the first tile below read an unlocked one.
    game::ChallengeRunData* locked = registry.allChalanges[2].Get();
    registry.DEBUG_ALWAYS_UNLOCKED.clear();  // only what the profile has unlocked
    for (const auto& challenge : registry.allChalanges)
        if (challenge.Get() != locked) registry.UnlockChallenge(challenge.Get());
    registry.completedChallenges.push_back(done);
    // Opening the list twice shows that it is rebuilt and not added to: tiles left from the first
    // opening would make the child count twice the registry's size.
    for (int opening = 0; opening < 2; ++opening) {
        f.Click("Menu/Main/Buttons/Challenges");
        f.Frames(1);  // the tiles of an earlier opening are gone
        ASSERT_EQ(f.Screen(), "Challenges");
        engine::GameObject* tiles = f.Find("Menu/Challenges/Tiles");
        ASSERT_EQ(tiles->children().size(), registry.allChalanges.size());
        for (size_t i = 0; i < registry.allChalanges.size(); ++i) {
            game::ChallengeRunData* challenge = registry.allChalanges[i].Get();
            auto* tile = tiles->children()[i]->GetComponent<game::StartChallengeButton>();
            EXPECT_EQ(tile->ChallengeRunData.Get(), challenge);
            // Only the locked challenge is barred; the completed one can still be started again,
            // and its cross is checked separately.
            EXPECT_EQ(tile->Button->interactable, challenge != locked) << challenge->Name;
            EXPECT_EQ(tile->Cross->activeSelf(), challenge == done) << challenge->Name;
        }
        const auto* first = tiles->children()[0]->GetComponent<game::StartChallengeButton>();
        EXPECT_EQ(first->cahllengeName->text(), "Blind");
        // rfind() with position 0 looks only at the start of the text, so 0 means "begins with"
        // and the rest of the description is free to change.
        EXPECT_EQ(first->description->text().rfind("The counters are gone", 0), 0u) << first->description->text();
        EXPECT_EQ(f.Find("Menu/Challenges/Counter")->GetComponent<engine::Text>()->text(),
                  "1/" + std::to_string(registry.allChalanges.size()));
        f.Press(engine::Key::Escape);
        ASSERT_EQ(f.Screen(), "MainMenu");
    }
}

TEST_F(RunStartTest, AChallengeTileStartsItsChallengeOverTheSavedRunAndItsSaveContinuesIt) {
    f.Click("Menu/Main/Buttons/NewRun");
    StartFrom("Menu/StartRun/Easy");
    SaveAndLeave();
    // Set while a run is saved, so starting the challenge has a streak to break.
    Streak() = 3;
    game::ChallengeRunData* clock = Registry().GetChallengeByName("AgainstTheClock");
    ASSERT_NE(clock, nullptr);
    ASSERT_EQ(clock->Compain.Get(), nullptr) << "the case of a challenge on the default campaign";
    Registry().UnlockChallenge(clock);  // a first won run opens it
    f.Click("Menu/Main/Buttons/Challenges");
    // This tile of the challenge list starts with no campaign of its own and gets Normal_C,
    // although the run saved before was on Easy_C.
    EXPECT_EQ(StartFrom("Menu/Challenges/Tiles/AgainstTheClock"), "Normal_C");
    EXPECT_EQ(Registry().CurentChallenge, clock);
    // Starting a challenge over a saved run costs the same as any new run: 3 gives 0.
    EXPECT_EQ(Streak(), 0) << "the saved run was given up";
    SaveAndLeave();
    // For a challenge run the continue button shows the challenge's title where a plain run shows
    // its campaign.
    EXPECT_EQ(f.Find("Menu/Main/Continue/Campaign")->GetComponent<engine::Text>()->text(), "Against the Clock");
    f.Relaunch();
    EXPECT_EQ(StartFrom("Menu/Main/Continue"), "Normal_C");
    // The challenge has to come back with the continued run, not just the campaign, as Normal_C
    // alone would also fit a plain run.
    EXPECT_EQ(Registry().CurentChallenge, clock);
    EXPECT_EQ(Streak(), 0);
}

}  // namespace
}  // namespace presentation_tests
