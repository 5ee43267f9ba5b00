// The achievement registry over a profile on disk: start-up from the stored ids, unlocks announced and
// stored once, the challenge filter of the run hooks, what counts as unlocked, and listeners added once
// however often the profile is set up or a run starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/meta/achievements/AchievementBuses.h"
#include "game/meta/achievements/AchievementSaveHolders.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/meta/achievements/kinds/CollectionAchievements.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "tests/game/foundation/FoundationWorld.h"

namespace meta_tests {
namespace {

// Every hook it gets, as "<name> <hook>".
inline std::vector<std::string> hooks;

// Runs the achievement registry inside a small game world whose profile survives a relaunch. Boot
// loads the scene, lets the save holders start and then attaches listeners; Unlock goes through an
// achievement with arguments made by the registry, and the tests compare what was announced,
// shown, stored and granted. This recording kind writes its hooks to a list shared by all tests,
// so each test must clear it before the part it measures.
class RecordingAchievement : public game::Achievment {
public:
    void AwakeNotUnlocked(const AchivementArgs&) override { hooks.push_back(AchievementName + " awake"); }
    void OnRunStarted(const AchivementArgs&) override { hooks.push_back(AchievementName + " start"); }
};
// Registers the kind under its class name, which is what the "type" fields in the JSON below refer
// to.
ENGINE_ASSET(RecordingAchievement);

// The null entry in all_achievements is deliberate: start-up must skip it. Outside exists as an
// asset but is left out of that list. One and Seven grant the same item, and only Three opens a
// challenge. All and AllChallenges are real kinds, so they never appear among the recorded hooks.
const char* kAssets = R"([
  {"type": "ChallengeRunData", "id": "t/C", "challengeId": 1, "Name": "C"},
  {"type": "ChallengeRunData", "id": "t/D", "challengeId": 2, "Name": "D"},
  {"type": "ChallengeRunController", "id": "t/Challenges", "unlockController": "t/Unlocks", "allChalanges": ["t/C", "t/D"]},
  {"type": "UnlockControllerData_SO", "id": "t/Unlocks"},
  {"type": "AchievementsController", "id": "t/Registry", "ChallengeRunController": "t/Challenges",
   "all_achievements": ["t/One", null, "t/Three", "t/Seven", "t/All", "t/Challenges7"]},
  {"type": "RecordingAchievement", "id": "t/One", "achievementId": 1, "AchievementName": "One",
   "itemsToUnlock": ["t/ItemA"], "excludeInChallenges": ["t/C"], "showUiPopup": true},
  {"type": "RecordingAchievement", "id": "t/Three", "achievementId": 3, "AchievementName": "Three",
   "itemsToUnlock": ["t/ItemB"], "challengesToUnlock": ["t/D"], "excludeInChallenges": ["t/D"], "showUiPopup": true},
  {"type": "RecordingAchievement", "id": "t/Seven", "achievementId": 7, "AchievementName": "Seven",
   "itemsToUnlock": ["t/ItemA"], "showUiPopup": true},
  {"type": "Achievement_All_Achievements", "id": "t/All", "achievementId": 8, "AchievementName": "All",
   "achNeeded": ["t/Three", "t/Seven"], "AchievementsController": "t/Registry"},
  {"type": "Achievement_AllChallengesCompleted", "id": "t/Challenges7", "achievementId": 9,
   "AchievementName": "AllChallenges", "ChNeeded": ["t/C"]},
  {"type": "RecordingAchievement", "id": "t/Outside", "achievementId": 5, "AchievementName": "Outside"}
])";

// Both holders sit below the save controller and point at the same assets that the tests read, so
// what a holder restores can be checked directly on the registry and on the unlock data.
const char* kBoot = R"({"objects": [{"name": "Profile",
    "components": [{"type": "SaveLoadController", "mainMenuSceneName": "MainMenu"}],
    "children": [
      {"name": "Unlocks", "components": [{"type": "UnlocksSaveLoadDataHolder", "UnlockControllerData_SO": "t/Unlocks"}]},
      {"name": "Achievements", "components": [{"type": "AchievementsSaveDataHolder", "AchivementsController": "t/Registry"}]}]}]})";

class AchievementRegistryTest : public ::testing::Test {
protected:
    AchievementRegistryTest()
        : game({{"assets/t.json", kAssets},
                {"templates/t/ItemA.json", R"({"name": "A", "components": [{"type": "Item", "Name": "A"}]})"},
                {"templates/t/ItemB.json",
                 R"({"name": "B", "components": [{"type": "Item", "Name": "B"}]})"}}) {
        game.Scene("Boot", kBoot);
        // The list outlives the fixture, so entries of an earlier test would otherwise still be in
        // it.
        hooks.clear();
    }
    // Listeners are attached only after the first frame, so the two lists hold what the test body
    // causes. The hooks are not cleared here, which lets a test look at the ones fired during
    // start-up. Call it again after each Relaunch, since the listeners are owned by an object of
    // the current world.
    void Boot() {
        game.Load();
        game.Frame();  // the holders' start step
        announced.clear();
        popups.clear();
        Registry().OnNewAchievmentUnlocked.Add(
            *game.world->FindObjectOfType<game::SaveLoadController>(),
            [this](game::Achievment& a) { announced.push_back(a.AchievementName); });
        game::AchievementBuses::ShowPopup.Add(
            *game.world->FindObjectOfType<game::SaveLoadController>(),
            [this](game::Achievment& a) { popups.push_back(a.AchievementName); });
    }
    // Calls the achievement directly, as a met condition would; the registry takes part only
    // through the arguments it creates.
    void Unlock(const std::string& id) {
        Get<game::Achievment>(id)->UnlockAchivement(Registry().CreateAchivementArgs());
    }
    template <class T>
    T* Get(const std::string& id) {
        return game.content->assets().Get<T>(id);
    }
    game::AchievementsController& Registry() { return *Get<game::AchievementsController>("t/Registry"); }
    game::ChallengeRunController& Challenges() { return *Get<game::ChallengeRunController>("t/Challenges"); }
    // An empty slot is shown as "-", so a list can be compared with its gaps and its order.
    std::vector<std::string> Names(const std::vector<game::Achievment*>& list) {
        std::vector<std::string> names;
        for (const game::Achievment* a : list) names.push_back(a ? a->AchievementName : "-");
        return names;
    }
    // Reads the holder's data in memory, not the file on disk.
    std::vector<int> StoredIds() {
        return game.world->FindObjectOfType<game::AchievementsSaveDataHolder>()
            ->GetSaveData()
            .achievementsUnlocked;
    }

    foundation_tests::FoundationWorld game;
    std::vector<std::string> announced, popups;
};

TEST_F(AchievementRegistryTest, AStoredProfileUnlocksItsAchievementsAgainWithoutAnnouncingThem) {
    Boot();
    EXPECT_EQ(hooks, (std::vector<std::string>{"One awake", "Three awake", "Seven awake"}));
    Unlock("t/Three");
    Unlock("t/Seven");  // completes All's list: it unlocks from inside Seven's announcement, before it ends
    // All listens since start-up, ahead of the test's own listener, so its nested announcement is
    // heard before Seven's.
    EXPECT_EQ(announced, (std::vector<std::string>{"Three", "All", "Seven"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"Three", "Seven"})) << "All asks for no popup";
    // Ids are stored in order of unlocking, and Seven's is already stored when All unlocks.
    EXPECT_EQ(StoredIds(), (std::vector<int>{3, 7, 8}));
    // An id that no achievement has is kept until the next save drops it.
    auto* holder = game.world->FindObjectOfType<game::AchievementsSaveDataHolder>();
    // Replaces the list with one that has an unknown id in the middle and lacks 8, so the next
    // start has to cope with both.
    holder->GetSaveData().achievementsUnlocked = {3, 99, 7};  // All not yet
    holder->Save_SaveData(*game::SaveLoadController::Instance);
    game.Frame();

    game.Relaunch();
    // Drops the hooks of the first launch, so that the check below sees only those of the second.
    hooks.clear();
    Boot();
    // All, stored as locked, wakes, finds its list complete and unlocks at start-up.
    EXPECT_EQ(Names(Registry().unlockedAchivements),
              (std::vector<std::string>{"Three", "-", "Seven", "All"}));
    EXPECT_EQ(Names(Registry().activeAchivements), (std::vector<std::string>{"One", "AllChallenges"}));
    // Three and Seven are restored as unlocked and therefore do not wake again.
    EXPECT_EQ(hooks, (std::vector<std::string>{"One awake"}));
    const auto* items = Get<game::UnlockControllerData_SO>("t/Unlocks");
    // Item grants are rebuilt from the stored achievements in the same order: Three gives ItemB,
    // then Seven gives ItemA.
    EXPECT_EQ(items->UnlockedItems,
              (std::vector<const engine::Template*>{game.content->FindTemplate("t/ItemB"),
                                                    game.content->FindTemplate("t/ItemA")}));
    EXPECT_TRUE(Challenges().IsChallangeUnlocked(Get<game::ChallengeRunData>("t/D")));
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(popups.empty());
    Unlock("t/One");
    // 99 is dropped, 8 was added when All unlocked at start-up, and One's id goes to the end.
    EXPECT_EQ(StoredIds(), (std::vector<int>{3, 7, 8, 1})) << "the unknown id is gone from the next save";
}

// The second call must change nothing: no announcement, no second id and no second copy of the
// item.
TEST_F(AchievementRegistryTest, UnlockingTwiceAnnouncesStoresAndGrantsOnce) {
    Boot();
    Unlock("t/One");
    Unlock("t/One");
    EXPECT_EQ(announced, (std::vector<std::string>{"One"}));
    EXPECT_EQ(StoredIds(), (std::vector<int>{1}));
    EXPECT_EQ(Get<game::UnlockControllerData_SO>("t/Unlocks")->UnlockedItems.size(), 1u);
    game.Frame();
    game.Relaunch();
    Boot();
    // The test never asks for a save, so the unlock itself must have led to one for this to hold
    // after the relaunch.
    EXPECT_TRUE(Registry().IsUnlocked(Get<game::Achievment>("t/One")));
}

// Despite its name, excludeInChallenges lists the challenges an achievement takes part in. One
// lists C and so hears C but not D, Three is the reverse, and Seven with an empty list hears both.
// Without a challenge all three are called.
TEST_F(AchievementRegistryTest, RunHooksReachTheAchievementsOfTheRunsTheyTakePartIn) {
    Boot();
    const struct {
        const char* challenge;
        std::vector<std::string> started;
    } cases[] = {
        {nullptr, {"One start", "Three start", "Seven start"}},
        {"t/C", {"One start", "Seven start"}},  // Three takes part only in D
        {"t/D", {"Three start", "Seven start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.challenge ? c.challenge : "no challenge");
        hooks.clear();
        // Chooses the challenge, or none for null; StartChallenge then starts the run and the
        // hooks follow in registry order.
        Challenges().OnChallengeRunStart(c.challenge ? Get<game::ChallengeRunData>(c.challenge) : nullptr);
        Challenges().StartChallenge(nullptr);
        EXPECT_EQ(hooks, c.started);
    }
}

// Covers two ways for an unlock to have no effect: an achievement missing from the registry's
// list, and a registry that is switched off.
TEST_F(AchievementRegistryTest, OnlyWhatTheRegistryUnlockedCountsAsUnlocked) {
    Boot();
    auto* outside = Get<game::Achievment>("t/Outside");
    EXPECT_FALSE(Registry().IsUnlocked(outside)) << "not listed: never unlocked";
    outside->UnlockAchivement(Registry().CreateAchivementArgs());
    EXPECT_FALSE(Registry().IsUnlocked(outside));
    EXPECT_TRUE(announced.empty());

    game.Quit();
    // Set between quitting and relaunching so that the whole next start-up sees it. The asset
    // keeps the value, because it lives on in the same process.
    Registry().useAchievements = false;
    game.Relaunch();
    hooks.clear();
    Boot();
    EXPECT_TRUE(hooks.empty()) << "nothing wakes";
    Unlock("t/One");
    EXPECT_FALSE(Registry().IsUnlocked(Get<game::Achievment>("t/One")));
    EXPECT_TRUE(announced.empty());
}

// Assets outlive a relaunch, so a listener added on each load or run start would pile up and make
// one event count several times.
TEST_F(AchievementRegistryTest, ListenersAreAddedOnceHoweverOftenTheProfileLoadsOrARunStarts) {
    Boot();
    game.Relaunch();  // the registry is loaded a second time in this process
    Boot();
    Challenges().OnChallengeRunStart(nullptr);
    // Starts one run before counting, so that listeners added at the first run start belong to the
    // baseline.
    const size_t victoryListeners = [&] {
        Challenges().StartChallenge(nullptr);
        return Challenges().ChallengeVictory.Count();
    }();
    hooks.clear();
    for (int run = 0; run < 3; ++run) {
        Challenges().StartChallenge(nullptr);
        // Ends the run before the next one starts, so each pass is a complete start and loss.
        Challenges().ChallengeFail.Invoke(nullptr);  // the run is lost
    }
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "One start"), 3) << "one hook per run start";
    EXPECT_EQ(Challenges().ChallengeVictory.Count(), victoryListeners)
        << "the all-challenges check listens once, not once per run";

    // It unlocks at the victory of the challenge it needs.
    Challenges().OnChallengeRunStart(Get<game::ChallengeRunData>("t/C"));
    // The test raises the victory event itself, so it must also record the completed challenge,
    // and do it first so that listeners find it in the list.
    Challenges().completedChallenges.push_back(Get<game::ChallengeRunData>("t/C"));
    Challenges().ChallengeVictory.Invoke(Get<game::ChallengeRunData>("t/C"));
    // Exactly one entry, although the profile was booted twice and several runs were started.
    EXPECT_EQ(announced, (std::vector<std::string>{"AllChallenges"}));
}

}  // namespace
}  // namespace meta_tests
