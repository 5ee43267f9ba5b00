// The shipped achievements open the shipped challenges: every challenge is open from the start or unlocked by
// a visible achievement; a first won run opens its two and announces each; winning the last challenge not yet
// won (the Abyss, a boss rush on every level) unlocks the achievements of that challenge and of every
// challenge, and the profile keeps every completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/input/InputListener.h"
#include "game/meta/achievements/ItemUnlockedUI.h"
#include "game/run/bossrush/BossRushController.h"
#include "game/run/bossrush/Progression_LoadBossRush.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/challenges/ChallengesSaveDataHolder.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

using Names = std::set<std::string>;

const char* kShipped[] = {"Blind", "Darkness", "Speedrun", "AgainstTheClock", "Scavenger", "Giant", "Abyss"};

// The shipped achievements and challenges (the fixture's test challenges put aside).
class ShippedChallengeUnlocksTest : public ::testing::Test, public MetaRunFixture {
protected:
    ShippedChallengeUnlocksTest() : MetaRunFixture(false) {
        Challenges().allChalanges.clear();
        for (const char* name : kShipped) Challenges().allChalanges.emplace_back(Shipped(name));
    }
    game::ChallengeRunData* Shipped(const std::string& name) const { return Challenge("challenges/" + name); }
    Names UnlockedChallenges() const {
        Names names;
        for (const char* name : kShipped)
            if (Challenges().IsChallangeUnlocked(Shipped(name))) names.insert(name);
        return names;
    }
    Names Popups() const {
        Names names;
        for (const game::ItemUnlockedUI* popup : world->FindObjectsOfType<game::ItemUnlockedUI>())
            names.insert(popup->itemName->text());
        return names;
    }
};

TEST_F(ShippedChallengeUnlocksTest, EveryChallengeIsOpenFromTheStartOrUnlockedByAVisibleAchievement) {
    std::set<const game::ChallengeRunData*> reachable;
    for (const auto& c : Challenges().DEBUG_ALWAYS_UNLOCKED) reachable.insert(c.Get());
    for (const auto& a : Registry().all_achievements)
        if (a && !a->isHiddenAchievement)
            for (const auto& c : a->challengesToUnlock) reachable.insert(c.Get());
    for (const char* name : kShipped) EXPECT_EQ(reachable.count(Shipped(name)), 1u) << name;
}

TEST_F(ShippedChallengeUnlocksTest, AFirstWonRunOpensTwoChallengesAndAnnouncesEach) {
    Launch();
    EXPECT_EQ(UnlockedChallenges(), (Names{"Blind", "Darkness"}));
    ASSERT_TRUE(PlayRun([&](int) { WinLevel(); }));
    EXPECT_EQ(announced.count("FirstVictory"), 1u);
    EXPECT_EQ(UnlockedChallenges(), (Names{"Blind", "Darkness", "Speedrun", "AgainstTheClock"}));
    EXPECT_EQ(Popups(), (Names{"Speedrun", "Against the Clock"}));
}

// Wins a level, or every board of a boss rush: each dig waits until the board shown takes taps.
void WinLevelOrRush(MetaRunFixture& f) {
    const auto rush = [] { return game::Progression_LoadBossRush::bossRush.Get(); };
    const auto won = [&] { return f.Hub().IsLevelOver() && (!rush() || rush()->IsOver()); };
    const auto takesTaps = [&] {
        return f.Hub().GameLevelInputManager->Listener->IsActive() && (!rush() || !rush()->InputListener->enabled());
    };
    f.SelectItem("Pickaxe");
    for (int tries = 0; tries < 3000 && !won(); ++tries) {
        f.RunUntil([&] { return won() || takesTaps(); });
        if (std::optional<engine::Vec2Int> cell = f.Diggable(true))
            f.Dig(*cell);
        else
            f.driver->Step();  // a done board waits for its switch
    }
}

TEST_F(ShippedChallengeUnlocksTest, TheLastChallengeWonUnlocksTheAchievementsOfThatChallengeAndOfEvery) {
    LaunchChallenge("challenges/Abyss");
    // Six challenges won before (the profile's record woke with the boot scene).
    for (const char* name : kShipped)
        if (std::string(name) != "Abyss") Challenges().completedChallenges.push_back(Shipped(name));
    ASSERT_TRUE(PlayRun([&](int) { WinLevelOrRush(*this); }));
    EXPECT_EQ(announced, (std::map<std::string, int>{{"ChallengeDone", 1}, {"AllChallenges", 1}}));
    auto* holder = world->FindObjectOfType<game::ChallengesSaveDataHolder>(true);
    std::vector<int> ids = holder->GetSaveData().challengesCompleted;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace meta_tests
