// The heart and shield effects through the real hearts on a headless level: containers gained and taken
// back exactly (also when the heart slots are full), the level-start hearts with full and empty containers,
// the heart bow's bonus, the chance heals, and the shields cancelling one hit a level and re-arming.
#include <gtest/gtest.h>

#include <string>

#include "game/presentation/hud/GameUIController.h"
#include "tests/game/run/EffectsFixture.h"

namespace run_tests {
namespace {

const char* kHeartBow = R"({"type": "HeartBow_Effect", "redHeart": "test/Red"})";
const char* kBreakfast = R"({"type": "Breakfast_Effect"})";

TEST(HeartEffectsTest, ContainersComeAndGoExactly) {
    const struct {
        const char* name;
        const char* effect;
        const char* before;
        const char* gained;
        const char* lost;
    } cases[] = {
        {"HeartBow", kHeartBow, "rr", "rre", "rr"},
        {"Breakfast", kBreakfast, "rr", "rrr", "rr"},
        {"Breakfast", kBreakfast, "rrb", "rrr", "rr"},  // a full list gives up its blue heart
        {"Breakfast", kBreakfast, "rre", "rre", "rre"},  // no slot: nothing added, nothing taken back
        {"CursedHeart", R"({"type": "CursedHeart_Effect"})", "re", "rrr", "rr"},  // one of two fits, healed
        {"Gumboots", R"({"type": "Gumboots"})", "r", "rrr", "r"},
        {"ChestPlate", R"({"type": "ChestPlate_Effect", "blueHeart": "test/Blue"})", "r", "rbb", "rbb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + c.before);
        EffectsFixture f;
        f.SetHearts(c.before);
        game::Item* item = f.Gain(c.name, c.effect);
        EXPECT_EQ(f.Hearts(), c.gained);
        EXPECT_EQ(f.items->ChargeItemsOnLevelStart, std::string(c.name) != "Gumboots");
        f.Lose(item);
        EXPECT_EQ(f.Hearts(), c.lost);
        EXPECT_TRUE(f.items->ChargeItemsOnLevelStart);
    }
}

TEST(HeartEffectsTest, LevelStartHeartsFillOnlyWhatCanBeFilled) {
    const char* kYum = R"({"type": "YumHeartEffect", "redHeart": "test/Red", "hpAnim": "test/Icon"})";
    const char* kBook = R"({"type": "BlueHeartBook_Effect", "blueHeart": "test/Blue", "hpAnim": "test/Icon"})";
    const struct {
        const char* name;
        const char* effect;
        const char* before;
        const char* after;
        int icons;  // flying hearts
    } cases[] = {
        {"YumHeart", kYum, "re", "rr", 1},
        {"YumHeart", kYum, "rr", "rr", 0},  // full containers: nothing, not even an icon
        {"BlueHeartBook", kBook, "rr", "rrb", 1},
        {"BlueHeartBook", kBook, "rb", "rb", 0},  // a blue heart is still held
        {"BlueHeartBook", kBook, "rre", "rre", 0},  // no free slot
        {"CursedHeart", R"({"type": "CursedHeart_Effect"})", "", "rre", 0},  // 2 containers, then a hit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + c.before);
        EffectsFixture f;
        f.SetHearts(c.before);
        f.Gain(c.name, c.effect);
        auto* hud = f.world->FindObjectOfType<game::GameUIController>();
        const int queued = hud->QueuedIconCount();
        if (std::string(c.name) == "CursedHeart") f.SetHearts("rrr");
        f.StartLevel(f.Map({"s.."}));
        EXPECT_EQ(f.Hearts(), c.after);
        EXPECT_EQ(hud->QueuedIconCount() - queued, c.icons);
    }
}

TEST(HeartEffectsTest, TheHeartBowHealsOneMoreForEveryRedHeart) {
    EffectsFixture f;
    f.SetHearts("e");
    f.Gain("HeartBow", kHeartBow);
    ASSERT_EQ(f.Hearts(), "ee");
    f.hearts->HealRedHP(1);
    EXPECT_EQ(f.Hearts(), "rr");
    f.SetHearts("r");
    game::PlayerHPController::HpEventArgs blue(1, f.hearts->rule->blue.Get(), nullptr);
    f.hearts->RequestPickUpHeart(blue);
    EXPECT_EQ(f.Hearts(), "rb");  // blue hearts get no bonus
}

TEST(HeartEffectsTest, ChanceHealsFireOnTheirEventOnly) {
    // Chances above 1 always fire, so the table reads without luck.
    const struct {
        const char* name;
        const char* effect;
        const char* action;
        bool heals;
    } cases[] = {
        {"Pyromaniac", R"({"type": "Pyromaniac_Effect", "chanceToActivate": 2, "redHeart": "test/Red"})", "bomb", true},
        {"Pyromaniac", R"({"type": "Pyromaniac_Effect", "chanceToActivate": 2, "redHeart": "test/Red"})", "dig", false},
        {"TipJar", R"({"type": "TipJar_Effect", "redHeart": "test/Red"})", "gold 40", true},  // 0.03 x 40
        {"TipJar", R"({"type": "TipJar_Effect", "redHeart": "test/Red", "chanceActivatePerCoin": 0})", "gold 40", false},
        {"VampireCharm", R"({"type": "VampireCharm_Effect", "chanceToActivate": 2, "redHeart": "test/Red"})", "dig", true},
        {"VampireCharm", R"({"type": "VampireCharm_Effect", "chanceToActivate": 2, "redHeart": "test/Red"})", "level", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.action);
        EffectsFixture f;
        f.Gain(c.name, c.effect);
        f.SetHearts("re");
        const std::string action = c.action;
        auto map = f.Map({"..a..", "..s..", "....."});
        if (action != "level") f.SetUpLevel(map);
        if (action == "bomb") {
            f.Grant("Bomb");
            f.items->SwitchActiveItem(f.Args());  // the bomb, a real explosion
            f.Dig({2, 0});
        } else if (action == "dig") {
            f.Dig({2, 2});  // the secret room: a fake explosion
        } else if (action == "gold 40") {
            f.gold->AddGold(40);
        } else {
            f.StartLevel(map);  // ordinary rooms uncovered
        }
        EXPECT_EQ(f.Hearts(), c.heals ? "rr" : "re");
    }
}

const char* kHoly = R"({"type": "HolyShield_Effect", "gameUI_ItemShower_Element": "test/Icon"})";
const char* kLifeguard = R"({"type": "Lifeguard_Effect"})";

TEST(HeartEffectsTest, ShieldsCancelOneHitALevelAndRearm) {
    const struct {
        const char* name;
        const char* effect;
        const char* hearts;
        // The hearts after each hit: two hits in a level, then one in the next level.
        const char* afterHits[3];
    } cases[] = {
        {"HolyShield", kHoly, "rrr", {"rrr", "rre", "rre"}},  // the next level's hit is cancelled again
        {"HolyShield", kHoly, "r", {"e", "e", "e"}},          // a hit the player would not survive goes through
        {"Lifeguard", kLifeguard, "r", {"r", "e", "e"}},
        {"Lifeguard", kLifeguard, "rrr", {"rre", "ree", "ree"}},  // at one heart, it steps in
        {"Infamy", R"({"type": "Infamy_Effect", "chanceToBlock": 2})", "rr", {"rr", "rr", "rr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + c.hearts);
        EffectsFixture f;
        game::Item* shield = f.Gain(c.name, c.effect);
        int fired = 0;
        shield->onAddItemEffect[0]->OnEffectActivated.Add([&] { ++fired; });
        f.SetHearts(c.hearts);
        auto map = f.Map({"s.."});
        f.StartLevel(map);
        f.Hit();
        EXPECT_EQ(f.Hearts(), c.afterHits[0]);
        f.Hit();
        EXPECT_EQ(f.Hearts(), c.afterHits[1]);
        if (f.Hearts().find_first_of("rb") == std::string::npos) continue;  // dead
        f.StartLevel(map);
        f.Hit();
        EXPECT_EQ(f.Hearts(), c.afterHits[2]);
        EXPECT_GT(fired, 0);
    }
}

TEST(HeartEffectsTest, ShieldsTakeTurnsInTheOrderTheyWereGained) {
    // The holy shield cancels the first hit; the lifeguard, armed, waits for a hit that would kill.
    EffectsFixture f;
    f.Gain("HolyShield", kHoly);
    f.Gain("Lifeguard", kLifeguard);
    f.SetHearts("rr");
    f.StartLevel(f.Map({"s.."}));
    EXPECT_LE(f.Hit(), 0);
    EXPECT_EQ(f.Hearts(), "rr");
    EXPECT_EQ(f.Hit(), 1);
    EXPECT_EQ(f.Hearts(), "re");
    EXPECT_LE(f.Hit(), 0);  // this one would have killed
    EXPECT_EQ(f.Hearts(), "re");
    EXPECT_EQ(f.Hit(), 1);
    EXPECT_EQ(f.Hearts(), "ee");
}

}  // namespace
}  // namespace run_tests
