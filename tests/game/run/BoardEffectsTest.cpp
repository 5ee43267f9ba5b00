// The map-reveal, mark and blast effects through the real board hub and explosion controller on small
// fixture boards: how many secret rooms are revealed and drawn, exactly which cells are marked (never a cell
// that holds a room or lies off the board), which cells are dug, and how many real explosions go off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/views/Room_GM.h"
#include "game/map/Room.h"
#include "game/run/explosions/ExplosionController.h"
#include "tests/game/run/EffectsFixture.h"

namespace run_tests {
namespace {

std::vector<Vec2Int> Sorted(std::vector<Vec2Int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The secret rooms uncovered, and whether each of them is drawn.
int Found(const EffectsFixture& f, bool& allDrawn) {
    int found = 0;
    allDrawn = true;
    for (const auto& room : f.hub->LevelMap->rooms) {
        if (!room->IsSecret() || !f.unlock->IsUnlocked(*room)) continue;
        ++found;
        game::Room_GM* view = nullptr;
        allDrawn = allDrawn && f.renderer->TryGetRoom_GM(room->position, view);
    }
    return found;
}

// Counts the real explosions set off into `count`.
void CountBlasts(EffectsFixture& f, int& count) {
    game::ExplosionController::Of(*f.hub)->onAfterExplosion.Add(
        [&count](game::Explosion&, game::ExplosionResult*) { ++count; });
}

TEST(BoardEffectsTest, RevealsUncoverAndDrawSecretRooms) {
    const char* kMoney = R"({"type": "MoneyIsPower"})";
    const struct {
        const char* name;
        const char* effect;
        int gold;
        std::vector<std::string> board;
        int found;
    } cases[] = {
        {"Money", kMoney, 95, {"a.a.a.a", "...s..."}, 3},  // 95 / 30
        {"Money", kMoney, 95, {"a.....a", "...s..."}, 2},  // fewer left
        {"Money", kMoney, 29, {"a.....a", "...s..."}, 0},
        {"Crystal", R"({"type": "CrystalBall_Effect"})", 0, {"a.....a", "...s..."}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.gold) + " gold");
        EffectsFixture f;
        f.gold->gold = c.gold;
        f.Gain(c.name, c.effect);
        f.StartLevel(f.Map(c.board));
        bool drawn = false;
        EXPECT_EQ(Found(f, drawn), c.found);
        EXPECT_TRUE(drawn);
        EXPECT_GE(f.gold->gold, c.gold + c.found) << "gold is not spent; each room pays its reward";
    }
}

TEST(BoardEffectsTest, TheEvilDiceRollOnlyWhileASecretRoomIsLeft) {
    const struct {
        const char* chances;
        std::vector<Vec2Int> digs;
        int found;
        const char* hearts;
    } cases[] = {
        {R"("unlockAnotherChance": 2, "takeDamageChance": 2)", {{0, 1}}, 2, "rr"},  // the other one too
        {R"("unlockAnotherChance": 0, "takeDamageChance": 2)", {{0, 1}}, 1, "re"},
        {R"("unlockAnotherChance": 0, "takeDamageChance": 2)", {{0, 1}, {2, 1}}, 2, "re"},  // none left: no hit
        {R"("unlockAnotherChance": 0, "takeDamageChance": 0)", {{0, 1}}, 1, "rr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chances);
        EffectsFixture f;
        f.Gain("Dice", std::string(R"({"type": "EvilDice_Effect", )") + c.chances + "}");
        f.StartLevel(f.Map({"a.a", ".s."}));
        EXPECT_EQ(f.Hearts(), "rr") << "the rooms shown at the start roll nothing";
        for (Vec2Int cell : c.digs) f.Dig(cell);
        bool drawn = false;
        EXPECT_EQ(Found(f, drawn), c.found);
        EXPECT_TRUE(drawn);
        EXPECT_EQ(f.Hearts(), c.hearts);
    }
}

// y=2 . . . . .     s: doors every way; E: a door east, walls north, south and west; W: doors north, east
// y=1 s E . a .     and west, a wall south (off the board); a: a secret room.
// y=0 . W . . .
std::shared_ptr<game::LevelMap> DoorsBoard(EffectsFixture& f) {
    return std::shared_ptr<game::LevelMap>(f.kit.Map({".....", "sE.a.", ".W..."},
                                                     {{'s', {&f.kit.Cell("NESW"), &f.start}},
                                                      {'E', {&f.kit.Cell("E", "NSW")}},
                                                      {'W', {&f.kit.Cell("NEW", "S")}},
                                                      {'a', {&f.kit.Cell(""), &f.kindA}}}));
}

TEST(BoardEffectsTest, MarksFallOnlyOnEmptyCellsOfTheBoard) {
    // In front of doors: (0,2) and (0,0) of s, (2,1) of E, (2,0) of W; behind walls: (1,2) of E.
    const std::vector<Vec2Int> doors = Sorted({{0, 2}, {0, 0}, {2, 1}, {2, 0}});
    const struct {
        const char* name;
        const char* effect;
        const char* hearts;
        int marked;
        std::vector<Vec2Int> exactly;  // when every candidate is marked
    } cases[] = {
        {"Hat", R"({"type": "MinerHat_Effect", "roomUnlock_min": 9, "roomUnlock_max": 9})", "rr", 4, doors},
        {"Hat", R"({"type": "MinerHat_Effect", "roomUnlock_min": 2, "roomUnlock_max": 2})", "rr", 2, {}},
        {"Syringe", R"({"type": "Syringe_Effect", "empty": "test/Empty"})", "re", 1, {}},
        {"Syringe", R"({"type": "Syringe_Effect", "empty": "test/Empty"})", "rr", 0, {}},
        {"Map", R"({"type": "TreasureMapEffect"})", "rr", 1, {{1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.marked));
        EffectsFixture f;
        f.SetHearts(c.hearts);
        f.Gain(c.name, c.effect);
        f.StartLevel(DoorsBoard(f));
        const std::vector<Vec2Int> marked = Sorted(f.marks->markedPos);
        EXPECT_EQ(static_cast<int>(marked.size()), c.marked);
        if (!c.exactly.empty()) {
            EXPECT_EQ(marked, Sorted(c.exactly));
        }
        for (Vec2Int cell : marked) {
            EXPECT_TRUE(f.hub->LevelMap->IsInRange(cell));
            EXPECT_EQ(f.hub->LevelMap->GetRoom(cell), nullptr);
            if (std::string(c.name) != "Map") {
                EXPECT_TRUE(std::binary_search(doors.begin(), doors.end(), cell)) << cell.x << "," << cell.y;
            }
        }
    }
}

TEST(BoardEffectsTest, TheLockpickDigsEveryDoorAndWallOfARoom) {
    EffectsFixture f;
    f.Gain("Lockpick", R"({"type": "Lockpick_effect"})");
    f.StartLevel(f.Map({".a.", ".s.", "..."}));
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{1, 2})) << "the secret room behind the north door";
    EXPECT_EQ(Sorted(f.marks->markedPos), Sorted({{2, 1}, {1, 0}, {0, 1}}));
}

TEST(BoardEffectsTest, TheBombBoostEnlargesRealExplosionsOnly) {
    for (int boosts : {1, 2}) {
        SCOPED_TRACE(boosts);
        EffectsFixture f;
        for (int i = 0; i < boosts; ++i) f.Gain("Boost" + std::to_string(i), R"({"type": "BombBoost_Effect"})");
        f.SetUpLevel(f.Map({".......", ".......", ".......", "...s...", ".......", ".......", "......."}));
        std::vector<std::pair<int, float>> seen;  // range and visual size of every explosion
        auto record = [&](game::Explosion& e, game::ExplosionResult*) { seen.push_back({e.range, e.size.x}); };
        game::ExplosionController* explosions = game::ExplosionController::Of(*f.hub);
        explosions->onAfterExplosion.Add(record);
        explosions->onAfterExplosion_fake.Add(record);
        f.Dig({3, 4});  // the pickaxe: a fake explosion
        f.Grant("Bomb");
        f.items->SwitchActiveItem(f.Args());
        f.Dig({0, 0});
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].first, 0);
        EXPECT_EQ(seen[1].first, 1 + boosts);  // ranges add up
        EXPECT_FLOAT_EQ(seen[1].second, boosts == 1 ? 2 * 1.25f : 2 * 1.25f * 1.25f);  // sizes multiply
    }
}

TEST(BoardEffectsTest, ScatterBombsGoOffAroundAFoundSecretRoom) {
    const struct {
        std::vector<std::string> board;
        Vec2Int dig;
        int blasts;
    } cases[] = {
        {{".....", ".a...", "..s..", "....."}, {1, 2}, 2},
        {{"aO", "sO"}, {0, 1}, 0},  // every cell around it is uncovered
    };
    for (const auto& c : cases) {
        EffectsFixture f;
        f.Gain("Scatter", R"({"type": "ScatterBombs_Effect", "minBombs": 2, "maxBombs": 2})");
        f.SetUpLevel(f.Map(c.board));
        int blasts = 0;
        CountBlasts(f, blasts);
        f.Dig(c.dig);
        EXPECT_TRUE(f.unlock->IsUnlocked(c.dig));
        EXPECT_EQ(blasts, c.blasts);
    }
}

TEST(BoardEffectsTest, RandomBlastsAtLevelStartAndAfterASurvivedHit) {
    const struct {
        const char* name;
        const char* effect;
        const char* hearts;
        bool hit;
        int blasts;
    } cases[] = {
        {"Cookbook", R"({"type": "BlastCookbook_Effect", "explosionsCount_min": 2, "explosionsCount_max": 2})", "rr", false, 2},
        {"Curse", R"({"type": "CurseOfTheTower_Effect", "explosionsCount_min": 3, "explosionsCount_max": 3})", "rr", true, 3},
        {"Curse", R"({"type": "CurseOfTheTower_Effect", "explosionsCount_min": 3, "explosionsCount_max": 3})", "r", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + c.hearts);
        EffectsFixture f;
        f.SetHearts(c.hearts);
        f.Gain(c.name, c.effect);
        int blasts = 0;
        CountBlasts(f, blasts);
        f.StartLevel(f.Map({"a.O.a", "..s..", "....."}));
        if (c.hit) f.Hit();
        EXPECT_EQ(blasts, c.blasts);
    }
}

}  // namespace
}  // namespace run_tests
