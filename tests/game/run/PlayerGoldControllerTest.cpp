// Gold and the room reward: the cap and the floor with their events, the combo rewards 1, 2, 3, 3 with the
// reset after a dig that finds nothing (but not with ignoreCombo) and at the level's end, two rooms in one
// blast, and the saved part that only ever goes down.
#include <gtest/gtest.h>

#include "game/foundation/runsave/GameLevelSaveLoadData.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/run/explosions/ExplosionController.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

using GoldArgs = game::PlayerGoldController::GoldEventArgs;

TEST(PlayerGoldControllerTest, GoldIsCappedAndNeverBelowZero) {
    RunFixture f;  // capped at 99
    std::vector<int> added;
    f.gold->AfterGoldAdd.Add([&](GoldArgs& a) { added.push_back(a.ammountChanged); });
    f.gold->gold = 95;
    f.gold->AddGold(10);
    EXPECT_EQ(f.gold->gold, 99);
    EXPECT_EQ(added, (std::vector<int>{10}));

    f.gold->gold = 3;
    EXPECT_FALSE(f.gold->CanSpendGold(4));
    EXPECT_TRUE(f.gold->CanSpendGold(3));
    f.gold->RemoveGold(5);
    EXPECT_EQ(f.gold->gold, 0);

    f.gold->BeforeGoldAdd.Add([](GoldArgs& a) { a.ammountChanged *= 2; });
    f.gold->AddGold(5);
    EXPECT_EQ(f.gold->gold, 10);
}

TEST(PlayerGoldControllerTest, FoundRoomsPayWithACombo) {
    RunFixture f;  // 1 gold a room, plus 0, 1, 2 by combo; combo up to 4
    auto map = f.Map({"aaaaa", "sOOOO", "....."});
    f.SetUpLevel(map);
    game::ExplosionController& explosions = *game::ExplosionController::Of(*f.hub);
    auto dig = [&](engine::Vec2Int cell, bool ignoreCombo = false, int range = 0) {
        auto e = std::make_shared<game::Explosion>();
        e->ExplosionController = &explosions;
        e->position = cell;
        e->range = range;
        e->ignoreCombo = ignoreCombo;
        e->Explode_Fake();
    };
    std::vector<int> rewards;
    f.reward->OnReward.Add(
        [&](game::PlayerRoomRewardController::RewardEventArgs& a) { rewards.push_back(a.ammount); });
    for (int x = 0; x < 4; ++x) dig({x, 2});
    EXPECT_EQ(rewards, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(f.gold->gold, 9);
    EXPECT_EQ(f.reward->curentCombo, 4);
    EXPECT_EQ(game::GameUIController::Instance->QueuedIconCount(), 9);  // a coin a gold piece

    dig({0, 0}, true);  // finds nothing, but ignores the combo
    EXPECT_EQ(f.reward->curentCombo, 4);
    dig({1, 0});  // finds nothing: the combo breaks
    EXPECT_EQ(f.reward->curentCombo, 1);

    // Two rooms in one blast: both pay, the second with the raised combo.
    rewards.clear();
    f.SetUpLevel(f.Map({"aa...", "sOOOO", "....."}));
    f.reward->ResetCombo();
    dig({0, 2}, false, 1);
    EXPECT_EQ(rewards, (std::vector<int>{1, 2}));
    f.hub->FinishLevel();
    EXPECT_EQ(f.reward->curentCombo, 1);  // and the level's end breaks it too
}

class GoldProbe : public game::PlayerGoldController {
public:
    using PlayerGoldController::OnMidLevelSaveChangeReauest;
};
ENGINE_COMPONENT(GoldProbe);

TEST(PlayerGoldControllerTest, TheSavedPartIsReplacedOnlyAfterALoss) {
    RunFixture f;
    auto* probe = f.world->CreateObject("Probe")->AddComponent<GoldProbe>();
    game::GameLevelSaveLoadData run;
    auto part = std::make_shared<game::GoldSaveData>();
    part->gold = 20;
    run.SetData("GoldSave", part);
    std::shared_ptr<game::GoldSaveData> now;
    probe->gold = 25;
    probe->OnMidLevelSaveChangeReauest(run);
    ASSERT_TRUE(run.TryGetData("GoldSave", now));
    EXPECT_EQ(now->gold, 20);
    probe->gold = 12;
    probe->OnMidLevelSaveChangeReauest(run);
    ASSERT_TRUE(run.TryGetData("GoldSave", now));
    EXPECT_EQ(now->gold, 12);
}

}  // namespace
}  // namespace run_tests
