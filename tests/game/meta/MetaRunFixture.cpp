// The shipped game with the tests' achievements.
#include "tests/game/meta/MetaRunFixture.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/random/GameRandom.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace meta_tests {

namespace {

// Every kind, named by what it asks. Rewards: Win pays 50 money, Campaign one revive token.
const char* kAchievements = R"([
  {"type": "ChallengeRunData", "id": "test/X", "challengeId": 71, "Name": "X", "Compain": "test/Run"},
  {"type": "ChallengeRunData", "id": "test/Y", "challengeId": 72, "Name": "Y", "Compain": "test/Run"},
  {"type": "Achivement_OnShortCompain_Vicotry", "id": "test/Win", "achievementId": 101, "AchievementName": "Win",
   "itemsToUnlock": ["items/Dynamite"], "challengesToUnlock": ["test/X"], "ui": "ui/ChallengeUnlocked",
   "Rewards": ["rewards/Money50"], "showUiPopup": true},
  {"type": "Achievement_CampaignComplete", "id": "test/Campaign", "achievementId": 102, "AchievementName": "Campaign",
   "Campaign": "test/Run", "Rewards": ["rewards/ReviveToken1"], "showUiPopup": true},
  {"type": "Achievement_CampaignComplete", "id": "test/OtherCampaign", "achievementId": 103,
   "AchievementName": "OtherCampaign", "Campaign": "campaigns/Easy_C"},
  {"type": "Achievement_LongCompain_Victory", "id": "test/Long", "achievementId": 104, "AchievementName": "Long",
   "longCompain": "test/Run"},
  {"type": "Achievment_SomeCampaignVictory", "id": "test/Chosen", "achievementId": 105, "AchievementName": "Chosen",
   "campaignData": "test/Run"},
  {"type": "Achievement_SpeedRun_Campaign", "id": "test/Fast", "achievementId": 106, "AchievementName": "Fast",
   "Campaign": "test/Run", "secondsToComplete": 600},
  {"type": "Achievement_SpeedRun_Campaign", "id": "test/TooFast", "achievementId": 107, "AchievementName": "TooFast",
   "Campaign": "test/Run", "secondsToComplete": 1},
  {"type": "Achievement_Campaign_NoDamage", "id": "test/NoDamage", "achievementId": 108, "AchievementName": "NoDamage",
   "Campaign": "test/Run"},
  {"type": "Achievement_MakeExplosions", "id": "test/Explosions", "achievementId": 109,
   "AchievementName": "Explosions", "explosionsNeeded": 3},
  {"type": "Achievement_Perfection", "id": "test/Perfection", "achievementId": 110, "AchievementName": "Perfection",
   "LevelsNeeded": 2},
  {"type": "Achievement_NoPickaxe", "id": "test/NoPickaxe", "achievementId": 111, "AchievementName": "NoPickaxe",
   "pick_prefab": "items/Pickaxe", "normal": "test/Run"},
  {"type": "Achivement_GetMaxGold", "id": "test/Gold", "achievementId": 112, "AchievementName": "Gold",
   "goldToUnlock": 2},
  {"type": "Achievement_GetMaxHP", "id": "test/Hearts", "achievementId": 113, "AchievementName": "Hearts",
   "hpTpUnlock": 4},
  {"type": "Achievement_AllChallengesCompleted", "id": "test/AllChallenges", "achievementId": 114,
   "AchievementName": "AllChallenges", "ChNeeded": ["test/X"]},
  {"type": "Achievement_AllChallengesCompleted", "id": "test/AnyRun", "achievementId": 115, "AchievementName": "AnyRun"},
  {"type": "Achievement_ChallengeComplete", "id": "test/ChallengeX", "achievementId": 116,
   "AchievementName": "ChallengeX", "challenge": "test/X"},
  {"type": "Achievement_All_Achievements", "id": "test/Everything", "achievementId": 117,
   "AchievementName": "Everything", "achNeeded": ["test/Win", "test/Campaign"],
   "AchievementsController": "achievements/Registry"},
  {"type": "Achievement_ItemUnlock", "id": "test/Given", "achievementId": 118, "AchievementName": "Given"},
  {"type": "Achievement_BeatWeeklyScore", "id": "test/Weekly", "achievementId": 119, "AchievementName": "Weekly"},
  {"type": "Achievement_MakeExplosions", "id": "test/OnlyInY", "achievementId": 120, "AchievementName": "OnlyInY",
   "explosionsNeeded": 1, "excludeInChallenges": ["test/Y"]}
])";

// Ids without their "test/" prefix, which the constructor adds. Each name must match an
// achievement defined above, and one left out here would be loaded but never registered. The two
// challenges are absent because they go into the challenge registry instead.
const char* kNames[] = {"Win",        "Campaign",   "OtherCampaign", "Long",          "Chosen",
                        "Fast",       "TooFast",    "NoDamage",      "Explosions",    "Perfection",
                        "NoPickaxe",  "Gold",       "Hearts",        "AllChallenges", "AnyRun",
                        "ChallengeX", "Everything", "Given",         "Weekly",        "OnlyInY"};

}  // namespace

// Prepares the content but launches nothing, so a test can still adjust the registries first.
// Without the test achievements the shipped registry is kept, yet the test definitions are loaded
// and the two test challenges replace the shipped ones in either case.
MetaRunFixture::MetaRunFixture(bool testAchievements, engine::Content::Developer developer)
    : ShippedRunFixture(developer) {
    // The same levels whatever ran before in this process.
    const std::uint32_t seed = 41;
    // Three separate generators are set, with seeds 41, 42 and 43. Leaving one out would let draws
    // made by an earlier test change the levels, the items or anything else drawn from the global
    // generator.
    game::GameRandom::SetState(game::GameRandom::RandomType::levelGen, engine::Random(seed).GetState());
    game::GameRandom::SetState(game::GameRandom::RandomType::itemPooling,
                               engine::Random(seed + 1).GetState());
    engine::Random::Global().InitState(seed + 2);
    engine::ContentProblems problems;
    // Has to come before the lookups below, which find the test challenges and achievements by the
    // ids loaded here.
    content.assets().LoadText(kAchievements, "meta_test.json", &content, problems);
    Challenges().allChalanges = {Challenge("test/X"), Challenge("test/Y")};
    if (!testAchievements) return;
    game::AchievementsController& registry = Registry();
    // The shipped achievements are dropped so that only the twenty listed ones can unlock or be
    // announced, which keeps a test's expected names exact.
    registry.all_achievements.clear();
    for (const char* name : kNames)
        registry.all_achievements.emplace_back(
            content.assets().Get<game::Achievment>(std::string("test/") + name));
}

// The method is const but hands out the shared asset itself, so a change made through it is a
// change to the registry the game uses.
game::AchievementsController& MetaRunFixture::Registry() const {
    return *content.assets().Get<game::AchievementsController>("achievements/Registry");
}

game::ChallengeRunController& MetaRunFixture::Challenges() const {
    return *content.assets().Get<game::ChallengeRunController>("challenges/Registry");
}

// Finds the test challenges only once the constructor has loaded their definitions.
game::ChallengeRunData* MetaRunFixture::Challenge(const std::string& id) const {
    return content.assets().Get<game::ChallengeRunData>(id);
}

// Counts announcements by achievement name, so one announced twice shows as 2 instead of being
// hidden. The subscription is tied to the statistics collector of the current world, so it has to
// be made again for each new world, and the counts then start from zero.
void MetaRunFixture::Listen() {
    listening_ = world.get();
    announced.clear();
    Registry().OnNewAchievmentUnlocked.Add(*world->FindObjectOfType<game::MainStatisticsCollector>(true),
                                           [this](game::Achievment& a) { ++announced[a.AchievementName]; });
}

// The id is captured by value, so the callback does not depend on the caller's string when the
// launch runs it.
void MetaRunFixture::LaunchChallenge(const std::string& challengeId) {
    Launch([this, challengeId] { Challenges().OnChallengeRunStart(Challenge(challengeId)); });
}

// Names come in the order of the registry's unlocked list, and null entries are skipped.
std::vector<std::string> MetaRunFixture::Unlocked() const {
    std::vector<std::string> names;
    for (const game::Achievment* a : Registry().unlockedAchivements)
        if (a) names.push_back(a->AchievementName);
    return names;
}

// Plays four steps: a level, the shop, the treasure and a last level. The callback gets 0 for the
// first level and 1 for the last, and has to bring about the level's outcome itself. The result is
// true once the run has ended, won or lost, and false if a transition or a wait did not finish.
bool MetaRunFixture::PlayRun(const std::function<void(int)>& level) {
    // A relaunch builds a new world, so a different pointer means that the old subscription no
    // longer applies. A test that has already called Listen for this world keeps its counts.
    if (listening_ != world.get()) Listen();
    bool over = false;
    game::GameProgressionController& progression = Progression();
    // Both listeners write to a local variable, so they must be removed before this method
    // returns. That is why a failed transition breaks out of the loop instead of returning.
    const engine::ListenerId won = progression.OnRunCompleted.Add([&](auto&) { over = true; });
    const engine::ListenerId lost = progression.OnRunFailed.Add([&](auto&) { over = true; });
    bool ok = true;
    // The action count is one ahead of the step: a count of 1 starts at step 0, and a count of 3
    // resumes at the treasure. A lost first level sets the flag and ends the loop before the shop.
    for (int step = progression.actionCount - 1; ok && step < 4 && !over; ++step) {
        ok = FinishTransition();
        if (!ok) break;
        if (step == 1)
            ShopWindow().RequestSkip();
        else if (step == 2)
            TreasureWindow().RequestSkip();  // the gold, not an item that could change the run
        else
            level(step == 0 ? 0 : 1);
        // Step 0 waits for a count of 2, step 1 for 3. The end of the run also satisfies the wait,
        // since no further action follows it.
        ok = RunUntil([&] { return over || progression.actionCount > step + 1; });
    }
    // Covers a loop that stopped because the count had moved past the last step while the run had
    // not yet reported its end.
    ok = ok && RunUntil([&] { return over; });
    driver->Step();  // the end-of-run screen's first frame: its reward window pays
    progression.OnRunCompleted.Remove(won);
    progression.OnRunFailed.Remove(lost);
    return ok;
}

}  // namespace meta_tests
