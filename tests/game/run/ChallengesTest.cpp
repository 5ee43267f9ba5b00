// Challenges in the shipped game, headless, started as the --challenge flag starts them: each variant
// applied to a run through the real progression (pools, hearts, gold, items, hidden shops and treasure
// rooms, hidden counts, darkness, timed and larger levels, boss rushes, the speed run's clocks), a continued
// challenge run that keeps its hearts, and completion and unlocks kept in the profile across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/presentation/darkness/DarknessController.h"
#include "game/presentation/darkness/DarknessCover.h"
#include "game/presentation/hud/RoomCounterUIElement.h"
#include "game/presentation/hud/RoomInfoUI.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"
#include "game/presentation/windows/ScreenTransitionController.h"
#include "game/presentation/windows/TransitionRoom.h"
#include "game/run/bossrush/BossRushController.h"
#include "game/run/bossrush/Progression_LoadBossRush.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/challenges/CampaignChangers.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/challenges/ChallengeRunDescriptionHolder.h"
#include "game/run/challenges/ChallengesSaveDataHolder.h"
#include "game/run/challenges/SkipTransition_Action.h"
#include "game/run/items/Item.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/player/PlayerRoomRewardController.h"
#include "game/run/player/PlayerTrinketController.h"
#include "game/run/pools/ItemPoolController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace run_tests {
namespace {

// Test challenges beside the shipped ones: a short run to win, and one whose start gold is above the cap and
// which swaps the player's pickaxe for a drill.
const char* kChallengeAssets = R"([
  {"type": "CompainLevelsData_SO", "id": "test/OneLevel", "CampaignName": "Test_OneLevel", "levels": [
    {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}]},
  {"type": "ChallengeRunData", "id": "test/Quick", "challengeId": 90, "Name": "Quick", "Compain": "test/OneLevel"},
  {"type": "ChallengeRunData", "id": "test/Rich", "challengeId": 91, "Name": "Rich",
   "OverrideGold": true, "GoldOnStart": 5000, "removeItemsFromPlayer": true, "itemsToRemove": ["items/Pickaxe"],
   "AddItemsOnStart": true, "itemsToAdd": ["items/Drill"], "AddTrinket": true, "Trinket": "items/BloodVial",
   "OverrideRoomReward": true, "baseReward": 3, "rewardPerCombo": 2}
])";

// Runs the shipped game with two test challenges added. StartChallenge launches a new run under a
// challenge's name; a test then plays it with the base fixture's helpers, and Quit followed by a
// plain Launch continues the saved run. The world and the player are made anew by a launch, so
// they are looked up through the accessors each time, while the content and its assets, the
// registry among them, last for the whole test.
class ChallengesTest : public ::testing::Test, public ShippedRunFixture {
protected:
    // The base loads the extra assets first; only then can they be looked up by id and appended to
    // the registry's list beside the shipped challenges.
    ChallengesTest() : ShippedRunFixture(kChallengeAssets) {
        for (const char* id : {"test/Quick", "test/Rich"}) Registry().allChalanges.emplace_back(Challenge(id));
    }
    // A failed speed run holds all clocks through static state. If a test stops at a failed ASSERT
    // before it quits the run, this release keeps the hold from reaching later tests.
    ~ChallengesTest() override { game::BossRush_Timer::StartAllTimer(); }

    // This is the shared asset, not a copy: listeners added to it and challenges recorded in it
    // stay there when the game quits and launches again.
    game::ChallengeRunController& Registry() {
        return *content.assets().Get<game::ChallengeRunController>("challenges/Registry");
    }
    game::ChallengeRunData* Challenge(const char* id) { return content.assets().Get<game::ChallengeRunData>(id); }
    // Starts a new run of the named challenge and waits for its first level to take taps.
    void StartChallenge(const std::string& name) {
        // The name has to be set before Launch, which reads it to start a new run.
        challenge = name;
        Launch();
        challenge.clear();  // a later Launch continues the run
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // recorded and the test goes on.
        ASSERT_TRUE(FinishTransition());
    }
    game::Player& Player() { return *game::Player::instance; }
    game::PlayerHPController& Hearts() { return *Player().playerHPController; }
    int Gold() { return Player().goldController->gold; }
    // Names in the order of the inventory, so the comparisons check the order as well as the
    // contents.
    std::vector<std::string> Items() {
        std::vector<std::string> names;
        for (const auto& item : Player().itemsController->ActiveItems) names.push_back(item->Name);
        return names;
    }
    // A set, because the order of the pools and an item listed in several of them do not matter to
    // the checks.
    std::set<std::string> Pooled() {
        const auto names = Progression().ItemPoolController->GetAllPoolItemNames();
        return {names.begin(), names.end()};
    }
    // The kinds of room on the transition screen's strip, in its order. The run must use a
    // ScreenTransitionController, since the result of the cast is used at once.
    std::vector<game::TransitionRoom::Type> Strip() {
        std::vector<game::TransitionRoom::Type> types;
        auto* screen = dynamic_cast<game::ScreenTransitionController*>(Progression().ScreenTransitionController.Get());
        for (const game::TransitionRoom* room : screen->StripRooms()) types.push_back(room->type);
        return types;
    }
};

TEST_F(ChallengesTest, ScavengerStartsWithItsPoolsHeartsAndItemsAndPassesShopsAndTreasureRoomsOver) {
    StartChallenge("Scavenger");
    EXPECT_EQ(Hearts().GetWorkingHp(), 4);
    EXPECT_EQ(Hearts().maxHpSlotsCount, 8);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Pickaxe", "Bomb", "Passkey"}));
    // Its own pools, without the dynamite it takes out and the bomb it gave.
    EXPECT_EQ(Pooled(), (std::set<std::string>{"Drill", "Starburst", "Resonator", "Dowser"}));
    // Steps 1 and 2 of the run's own campaign are the ones passed over. They are replaced by a
    // skipping action rather than removed, so later steps keep their index.
    for (int step : {1, 2})
        EXPECT_NE(dynamic_cast<game::SkipTransition_Action*>(Progression().Campaign()->levels[step].levelAction.Get()),
                  nullptr);
    for (game::TransitionRoom::Type type : Strip()) EXPECT_EQ(type, game::TransitionRoom::Type::regular);
    // The shared campaign keeps its shop.
    EXPECT_EQ(content.assets().Get<game::CompainLevelsData_SO>("test/Run")->levels[1].levelAction->id, "campaigns/Shop");

    WinLevel();
    // Winning the first level must carry the run over both skips without another tap: the fourth
    // action is reached and its level is Tunnels, with neither the shop nor the treasure room
    // open.
    ASSERT_TRUE(RunUntil([this] { return Progression().actionCount == 4; }));
    EXPECT_EQ(Progression().GetCurentLevel()->levelName, "Tunnels");
    EXPECT_FALSE(ShopOpen());
    EXPECT_FALSE(TreasureOpen());
}

TEST_F(ChallengesTest, GiantPlaysLargerBoardsAndAContinuedRunKeepsItsHeartsGoldAndItems) {
    StartChallenge("Giant");
    EXPECT_EQ(Hub().GameMapSizeController->curentMapSize, (engine::Vec2Int{20, 20}));
    EXPECT_EQ(Hearts().GetWorkingHp(), 2);
    EXPECT_EQ(Hearts().maxHpSlotsCount, 4);
    EXPECT_EQ(Gold(), 20);
    WinLevel();
    ASSERT_TRUE(RunUntil([this] { return ShopOpen(); }));
    // Read in the shop, after the first win, so the comparison is with the state the run had
    // reached and not with what it started with.
    const int gold = Gold();
    const std::vector<std::string> items = Items();

    Quit();
    // The challenge name is empty by now, so this launch continues the run and must come back to
    // the shop it was left in.
    Launch();
    ASSERT_TRUE(RunUntil([this] { return ShopOpen(); }));
    EXPECT_EQ(Hearts().GetWorkingHp(), 2);
    EXPECT_EQ(Hearts().maxHpSlotsCount, 4);  // the containers are no part of the save: set again
    EXPECT_EQ(Gold(), gold);                 // not the start gold again
    EXPECT_EQ(Items(), items);
    // The change to the campaign must hold after a continue too, or the later levels would go back
    // to the regular board size.
    EXPECT_EQ(Progression().Campaign()->levels[3].levelAction->id, "campaigns/LoadLargeLevel");
}

TEST_F(ChallengesTest, StartGoldAboveTheCapIsIgnoredWhileItemsTrinketAndRewardChange) {
    StartChallenge("Rich");
    // The 5000 is not cut down to the cap: the whole override is dropped, and the run starts with
    // 0 as if no gold had been set.
    EXPECT_EQ(Gold(), 0);
    // One list shows both changes: the Pickaxe was taken away and the Drill was given.
    EXPECT_EQ(Items(), std::vector<std::string>{"Drill"});
    ASSERT_NE(Player().trinketController->trinket.Get(), nullptr);
    EXPECT_EQ(Player().trinketController->trinket->Name, "BloodVial");
    EXPECT_EQ(Player().roomRewardController->baseRoomReward, 3);
}

TEST_F(ChallengesTest, BlindHidesEveryCountAndDarknessCoversTheBoard) {
    StartChallenge("Blind");
    auto* counters = world->FindObjectOfType<game::UnlockedRoomsCounterUIController>(true);
    // Without this check the loop below would pass with no counter to look at.
    ASSERT_FALSE(counters->roomCounterUIs.empty());
    for (const auto& element : counters->roomCounterUIs) EXPECT_EQ(element->text->text(), "?/?");
    EXPECT_TRUE(world->FindObjectOfType<game::RoomInfoUI>(true)->isHidden);
    EXPECT_EQ(Gold(), 10);
    Quit();

    // A second challenge in the same test: the first was quit, and setting a name again makes the
    // launch start a new run instead of continuing Blind.
    StartChallenge("Darkness");
    auto* darkness = world->FindObjectOfType<game::DarknessController>(true);
    ASSERT_NE(darkness, nullptr);
    ASSERT_TRUE(darkness->material);
    EXPECT_TRUE(darkness->material->gameObject().activeInHierarchy());
    // One light alone would be the view's; more than one shows that drawn rooms are lit as well.
    EXPECT_GT(darkness->lights.size(), 1u);  // the view and the rooms of a kind drawn so far
    EXPECT_EQ(Items(), (std::vector<std::string>{"Pickaxe", "Dowser"}));
}

TEST_F(ChallengesTest, TimedLevelsAndTheSpeedRunsClocks) {
    StartChallenge("AgainstTheClock");
    // Steps without a level, such as a shop, have nothing to time and are passed over.
    for (const auto& step : Progression().Campaign()->levels)
        if (step.level) {
            EXPECT_TRUE(step.level->hasTimer && step.level->timerLength == 25);
        }
    // The shared level still has no timer, so the 25 seconds were written to the run's own copy.
    // Otherwise every later run of this level would be timed too.
    EXPECT_FALSE(content.assets().Get<game::LevelData>("levels/Cellar")->hasTimer);
    // The level's timer need not exist yet when the transition is over, so the test waits for it
    // before reading its length.
    ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<game::BossRush_Timer>() != nullptr; }));
    EXPECT_EQ(world->FindObjectOfType<game::BossRush_Timer>()->targetTime, 25);
    Quit();

    StartChallenge("Speedrun");
    ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<game::BossRush_Timer>() != nullptr; }));
    EXPECT_EQ(world->FindObjectOfType<game::BossRush_Timer>()->targetTime, 75);
    EXPECT_EQ(Player().roomRewardController->baseRoomReward, 2);
    bool failed = false;
    // The listener writes to a local of this test through a reference, so it has to be added
    // before the level is lost and must not be called after the test ends.
    Progression().OnRunFailed.Add([&](game::GameProgressionController&) { failed = true; });
    LoseLevel();  // the revive offered for the last heart is given up
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    // Checked before Quit, because quitting releases the hold.
    EXPECT_FALSE(game::BossRush_Timer::IsWorking());  // the run is over: every clock holds
    Quit();
    EXPECT_TRUE(game::BossRush_Timer::IsWorking());  // and the next run's clocks count again
}

TEST_F(ChallengesTest, AbyssPlaysEveryLevelAsABossRush) {
    StartChallenge("Abyss");
    // The run's first step no longer loads a plain level: the cast succeeds only if its action was
    // replaced by a boss rush. Two sets of generation parameters stand for two boards.
    const auto* first =
        dynamic_cast<const game::Progression_LoadBossRush*>(Progression().Campaign()->levels[0].levelAction.Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GenerationParams.size(), 2u);
    EXPECT_FALSE(first->useTimer);
    // The running boss rush is reached through a static reference that may still be empty, and its
    // boards come later still. Waiting for a current board makes it valid to read the list of
    // levels below.
    ASSERT_TRUE(RunUntil([] {
        const auto* rush = game::Progression_LoadBossRush::bossRush.Get();
        return rush && rush->CurrentBoard();
    }));
    EXPECT_EQ(game::Progression_LoadBossRush::bossRush->levelDatas.size(), 2u);
    ASSERT_NE(Player().trinketController->trinket.Get(), nullptr);
}

// Needs no running game: the changers are applied directly to copies of a campaign that has a
// shop, a large, a huge and several regular levels, so the result of each step can be read off.
TEST(CampaignChangersTest, EachRewritesTheRunsCopyStepByStep) {
    engine::Content content(UG_CONTENT_DIR);
    ASSERT_TRUE(content.Load().empty());
    engine::ContentProblems problems;
    content.assets().LoadText(R"([
      {"type": "CompainLevelsData_SO", "id": "test/Mixed", "CampaignName": "Test_Mixed", "levels": [
        {"levelAction": "campaigns/LoadLevel", "level": "levels/Cellar"}, {"levelAction": "campaigns/Shop"},
        {"levelAction": "campaigns/LoadLevel", "level": "levels/Crossroads"},
        {"levelAction": "campaigns/LoadLargeLevel", "level": "levels/Depths"},
        {"levelAction": "campaigns/LoadHugeLevel", "level": "levels/Abyss"},
        {"levelAction": "campaigns/LoadLevel", "level": "levels/Tunnels"}]},
      {"type": "AbyssMode_CampaignChanger", "id": "test/Abyss", "template": "campaigns/BossRush",
       "levelDimentions": [2, 3], "maxIndexLevelDimention": 4}])",
                              "test.json", &content, problems);
    ASSERT_TRUE(problems.empty()) << problems.ToString();
    // The tests change only copies taken from this campaign; the reference is kept to show at the
    // end that the original did not change with them.
    const auto& shared = *content.assets().Get<game::CompainLevelsData_SO>("test/Mixed");

    // Abyss: 2 and 3 boards, then 4; the two-start Crossroads keeps its step but spends the 3.
    auto abyss = shared.GetAlmostDeepCopy();
    content.assets().Get<game::AbyssMode_CampaignChanger>("test/Abyss")->ChangeCampaign(*abyss);
    // The number of boards in a step's boss rush, or 0 for a step that is none, so the shop and
    // the Crossroads both read 0 below.
    auto boards = [&](size_t step) {
        const auto* rush = dynamic_cast<const game::Progression_LoadBossRush*>(abyss->levels[step].levelAction.Get());
        return rush ? static_cast<int>(rush->GenerationParams.size()) : 0;
    };
    // Step 0 takes the 2, step 2 uses up the 3 without becoming a rush, and steps 3 to 5 are past
    // the end of the list and get the maximum of 4. Had the Crossroads not spent its number, step
    // 3 would read 3.
    EXPECT_EQ((std::vector<int>{boards(0), boards(1), boards(2), boards(3), boards(4), boards(5)}),
              (std::vector<int>{2, 0, 0, 4, 4, 4}));
    // Depths was a large level, and the rush that replaces its action has to keep the large size
    // of 20 by 20. Its level data must be the very object held by the copied step, hence the
    // comparison of pointers.
    const auto* depths = dynamic_cast<const game::Progression_LoadBossRush*>(abyss->levels[3].levelAction.Get());
    EXPECT_EQ(depths->levelSize, (engine::Vec2Int{20, 20}));
    EXPECT_EQ(depths->levelData.Get(), abyss->levels[3].level.Get());
    EXPECT_EQ(abyss->levels[2].levelAction->id, "campaigns/LoadLevel");

    // Larger boards: each tier one up, the largest kept; other steps untouched.
    auto xxl = shared.GetAlmostDeepCopy();
    // Here the Crossroads is enlarged like any regular level, unlike in the Abyss. Depths goes
    // from large to huge, and the Abyss level, already huge, stays so.
    content.assets().Get<game::XXL_CampaignChanger>("challenges/LargerBoards")->ChangeCampaign(*xxl);
    std::vector<std::string> steps;
    for (const auto& step : xxl->levels) steps.push_back(step.levelAction->id);
    EXPECT_EQ(steps, (std::vector<std::string>{"campaigns/LoadLargeLevel", "campaigns/Shop", "campaigns/LoadLargeLevel",
                                               "campaigns/LoadHugeLevel", "campaigns/LoadHugeLevel",
                                               "campaigns/LoadLargeLevel"}));
    // The shared campaign is as it was.
    EXPECT_EQ(shared.levels[0].levelAction->id, "campaigns/LoadLevel");
}

TEST_F(ChallengesTest, CompletionAndUnlocksAreKeptInTheProfileAcrossARestart) {
    game::ChallengeRunController& registry = Registry();
    game::ChallengeRunData* quick = Challenge("test/Quick");
    game::ChallengeRunData* rich = Challenge("test/Rich");
    EXPECT_FALSE(registry.IsChallangeUnlocked(quick));      // not in the always-unlocked list
    EXPECT_TRUE(registry.IsChallangeUnlocked(Challenge("challenges/Blind")));
    EXPECT_EQ(content.assets().Get<game::ChallengeRunDescriptionHolder>("challenges/Descriptions")->GetLocalizationId(quick),
              "");

    int wins = 0, fails = 0;
    // Adds 1 only when the challenge won is the quick one, while a failure of any challenge counts
    // in fails.
    registry.ChallengeVictory.Add([&](game::ChallengeRunData* c) { wins += c == quick; });
    registry.ChallengeFail.Add([&](game::ChallengeRunData*) { ++fails; });
    // The challenge is won twice and unlocked four times, yet the profile must list its id once in
    // each list. The listeners stay on the registry between runs, so wins goes on from 1 to 2.
    for (int run = 0; run < 2; ++run) {
        StartChallenge("Quick");
        registry.UnlockChallenge(quick);
        registry.UnlockChallenge(quick);  // already unlocked: nothing changes
        WinLevel();
        // The campaign of this challenge has a single level, so winning that level wins the
        // challenge.
        ASSERT_TRUE(RunUntil([&] { return wins == run + 1; }));
        Quit();
    }
    EXPECT_EQ(fails, 0);

    // A new process: the registry knows nothing until the profile's record wakes. An id that names no
    // challenge is skipped.
    registry.completedChallenges.clear();
    registry.unlockedChallenges.clear();
    // Both lists were emptied by hand because the registry outlives Quit. Whatever they hold after
    // this launch can only have come from the saved profile.
    Launch();
    auto* holder = world->FindObjectOfType<game::ChallengesSaveDataHolder>(true);
    // The profile stores the challengeId, here 90, not the asset's id or its place in the
    // registry, so a challenge's number must stay the same for saved progress to be found.
    EXPECT_EQ(holder->GetSaveData().challengesCompleted, std::vector<int>{90});
    EXPECT_EQ(holder->GetSaveData().challengesUnlocked, std::vector<int>{90});
    EXPECT_TRUE(registry.IsChallengeComplete(quick));
    EXPECT_FALSE(registry.IsChallengeComplete(rich));
    EXPECT_TRUE(registry.IsChallangeUnlocked(quick));
    // The entry is added to the record itself, through the reference it returns. Loading again
    // must skip the unknown 999 and must not add the quick challenge a second time, though the
    // launch had already loaded it.
    holder->GetSaveData().challengesCompleted.push_back(999);
    registry.LoadCompletedChallenges(*holder);
    EXPECT_EQ(registry.completedChallenges, std::vector<game::ChallengeRunData*>{quick});
}

}  // namespace
}  // namespace run_tests
