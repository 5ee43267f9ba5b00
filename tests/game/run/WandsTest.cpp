// The wands on headless levels through the real inventory, board hub and explosions: a magic wand hit
// uncovers every room of the kind now and on the next board, and a second kind joins once; a miss shows
// smoke, digs and costs nothing and still uses the wand up; the broken wand stays after a hit (for this board
// only) and breaks on a miss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/Room.h"
#include "game/run/items/behaviours/MagicWand_Agent.h"
#include "tests/game/run/EffectsFixture.h"

namespace run_tests {
namespace {

class WandsTest : public ::testing::Test, public EffectsFixture {
protected:
    void SetUp() override {
        content.AddTemplate("test/Smoke", R"({"name": "Smoke"})");
        content.AddTemplate("test/Agent", R"({"name": "WandAgent", "components": [
            {"type": "MagicWand_Agent", "smokePrefab": "test/Smoke"}]})");
        content.AddTemplate("test/MagicWand", R"({"name": "MagicWand", "components": [
            {"type": "Item", "Name": "MagicWand", "isUseItem": true},
            {"type": "MagicWand_Behaviour", "agent_prefab": "test/Agent"}]})");
        content.AddTemplate("test/BrokenWand", R"({"name": "BrokenWand", "components": [
            {"type": "Item", "Name": "BrokenWand", "isUseItem": true, "isChargeItem": true, "maxCharge": 2, "curentCharge": 2},
            {"type": "BrokenWand_Behaviour", "smokePrefab": "test/Smoke"}]})");
    }
    // Gains the wand and selects it.
    game::Item* Wand(const std::string& name) {
        game::Item* wand = Grant(name);
        items->SwitchActiveItem(Args());
        return wand;
    }
    // The rooms of a kind still covered.
    int Covered(const game::RoomType& kind) const {
        int n = 0;
        for (const auto& room : hub->LevelMap->rooms) n += room->type == &kind && !unlock->IsUnlocked(*room);
        return n;
    }
    bool Smoking() const { return Find("Board/Renderer/Smoke") != nullptr; }
    // Three rooms of kind a, one of kind b, around the start.
    std::shared_ptr<game::LevelMap> Board() { return Map({"a.b..", ".Os..", "a...a"}); }
};

TEST_F(WandsTest, AMagicWandHitUncoversTheKindNowAndOnEveryBoardAfter) {
    game::Item* wand = Wand("MagicWand");
    StartLevel(Board());
    Dig({0, 2});
    EXPECT_EQ(Covered(kindA), 0) << "every room of the kind, here";
    EXPECT_EQ(Covered(kindB), 1);
    EXPECT_FALSE(items->HasItem(wand));
    game::MagicWand_Agent* agent = game::MagicWand_Agent::Instance;
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(Smoking()) << "smoke over each room uncovered";

    StartLevel(Board());
    EXPECT_EQ(Covered(kindA), 0) << "the next board, once drawn";
    EXPECT_EQ(Covered(kindB), 1);

    // A second wand on kind b joins it; a third on a again adds nothing.
    Wand("MagicWand");
    Dig({2, 2});
    Wand("MagicWand");
    StartLevel(Map({"a.b..", ".Os..", "....."}));
    Dig({1, 0});  // a miss: smoke only
    EXPECT_EQ(agent->TypesToUnlock, (std::vector<const game::RoomType*>{&kindA, &kindB}));
    EXPECT_EQ(game::MagicWand_Agent::Instance, agent) << "one agent";
    StartLevel(Board());
    EXPECT_EQ(Covered(kindA) + Covered(kindB), 0);
}

TEST_F(WandsTest, AMagicWandMissShowsSmokeCostsNothingAndIsUsedUp) {
    game::Item* wand = Wand("MagicWand");
    StartLevel(Board());
    const std::string hearts = Hearts();
    Dig({2, 0});
    EXPECT_TRUE(Smoking());
    EXPECT_EQ(Covered(kindA), 3);
    EXPECT_FALSE(marks->IsMarked({2, 0})) << "the cell is not dug";
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_FALSE(items->HasItem(wand));
    StepSeconds(1);
    EXPECT_FALSE(Smoking()) << "the smoke goes after 0.8 s";
}

TEST_F(WandsTest, TheBrokenWandStaysOnAHitForThisBoardOnlyAndBreaksOnAMiss) {
    game::Item* wand = Wand("BrokenWand");
    StartLevel(Board());
    Dig({0, 0});
    EXPECT_EQ(Covered(kindA), 0);
    EXPECT_TRUE(items->HasItem(wand));
    EXPECT_EQ(wand->curentCharge, 1);
    EXPECT_EQ(game::MagicWand_Agent::Instance, nullptr) << "nothing remembered";
    StartLevel(Board());
    EXPECT_EQ(Covered(kindA), 3) << "the next board keeps its rooms covered";
    items->SwitchActiveItem(Args());
    items->SwitchActiveItem(Args());  // back to the wand, refilled by the set-up
    ASSERT_EQ(items->SelectedItem(), wand);
    Dig({2, 0});
    EXPECT_TRUE(Smoking());
    EXPECT_FALSE(items->HasItem(wand));
    EXPECT_EQ(Hearts(), "rr");
}

TEST_F(WandsTest, TheAgentRemembersSecretKindsOnlyInTheOrderFound) {
    Wand("MagicWand");
    StartLevel(Board());
    Dig({2, 2});
    Wand("MagicWand");
    Dig({0, 2});
    game::MagicWand_Agent& agent = *game::MagicWand_Agent::Instance;
    agent.AddNewType(&start);
    agent.AddNewType(nullptr);
    EXPECT_EQ(agent.TypesToUnlock, (std::vector<const game::RoomType*>{&kindB, &kindA}));
    // A second agent made meanwhile leaves at once.
    world->Instantiate(*content.FindTemplate("test/Agent"));
    Step();
    EXPECT_EQ(game::MagicWand_Agent::Instance, &agent);
    EXPECT_EQ(world->FindObjectsOfType<game::MagicWand_Agent>().size(), 1u);
}

}  // namespace
}  // namespace run_tests
