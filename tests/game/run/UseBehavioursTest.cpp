// The use behaviours: the pickaxe's hit, miss, refusals, cursor and flag cycle; the shape each blasting item
// digs, and the bolt a lightning blast shows for its time; the shovel's immediate win, once; the drill turned
// by its alternative use; the gold-paid dig; the key that opens a room's doors and walls, and opens nothing
// when forced on a cell without a room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/hub/GameSelectTileController.h"
#include "game/run/items/behaviours/LightningBehaviours.h"
#include "game/run/items/behaviours/Pickaxe_Behaviour.h"
#include "tests/game/run/RunFixture.h"

namespace run_tests {
namespace {

using FlagType = game::GameMap_Flag::FlagType;

std::vector<Vec2Int> Sorted(std::vector<Vec2Int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(UseBehavioursTest, ThePickaxeDigsOneCellNextToTheLight) {
    RunFixture f;
    auto map = f.Map({"..a..", "sOO..", "....."});
    f.SetUpLevel(map);
    auto* pickaxe = f.items->ActiveItems[0]->GetComponent<game::Pickaxe_Behaviour>();
    engine::Sprite pick;
    pickaxe->PickAxesSlectTileSprite.Set(&pick);
    game::GameSelectTileController& cursor = *f.hub->GameSelectTileController;

    // A flag does not stop the pickaxe, and a hit takes it away, uncovers the room and costs nothing.
    f.marks->AddFlag({2, 2});
    f.Dig({2, 2});
    EXPECT_TRUE(f.unlock->IsUnlocked(Vec2Int{2, 2}));
    game::GameMap_Flag* flag = nullptr;
    EXPECT_FALSE(f.marks->TryGetFlag({2, 2}, flag));
    EXPECT_EQ(f.Hearts(), "rr");

    // A miss marks the cell and costs a heart.
    f.Dig({3, 2});
    EXPECT_TRUE(f.marks->IsMarked({3, 2}));
    EXPECT_EQ(f.Hearts(), "re");

    // Refused: a marked cell, an uncovered cell, a cell with no uncovered neighbour among its eight.
    for (Vec2Int refused : {Vec2Int{3, 2}, Vec2Int{1, 1}, Vec2Int{4, 2}}) {
        f.Dig(refused);
        EXPECT_EQ(f.Hearts(), "re") << refused.x << "," << refused.y;
        EXPECT_EQ(cursor.curentSprite, cursor.EmptySprite.Get());
    }
    f.input->SetCurentTilePosition({3, 0});  // a diagonal neighbour is light enough
    EXPECT_EQ(cursor.curentSprite, pickaxe->PickAxesSlectTileSprite.Get());

    // The alternative use cycles a flag: first kind, second kind, none; it is free.
    const std::optional<FlagType> cycle[] = {FlagType::Flag_1, FlagType::Flag_2, std::nullopt};
    for (const auto& expected : cycle) {
        f.input->Listener->OnAlternativeAction.Invoke();
        EXPECT_EQ(f.marks->TryGetFlag({3, 0}, flag) ? std::optional(flag->type) : std::nullopt, expected);
    }
    EXPECT_EQ(f.Hearts(), "re");
}

// The cells drawn 'x' in a picture of the 9 x 9 board, top row first (row 0 is y = 8), sorted.
std::vector<Vec2Int> Drawn(const std::vector<std::string>& rows) {
    std::vector<Vec2Int> cells;
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t x = 0; x < rows[row].size(); ++x)
            if (rows[row][x] == 'x')
                cells.push_back({static_cast<int>(x), static_cast<int>(rows.size() - 1 - row)});
    return Sorted(cells);
}

TEST(UseBehavioursTest, EachBlastDigsItsShape) {
    // Covered cells marked around the uncovered centre (4, 4) of an empty board.
    const struct {
        const char* item;
        std::vector<std::string> dug;
    } blasts[] = {
        {"Bomb",
         {".........", ".........", ".........", "...xxx...", "...x.x...", "...xxx...", ".........",
          ".........", "........."}},
        {"Dynamite",
         {".........", ".xxxxxxx.", ".xxxxxxx.", ".xxxxxxx.", ".xxx.xxx.", ".xxxxxxx.", ".xxxxxxx.",
          ".xxxxxxx.", "........."}},
        {"Drill",
         {".........", ".........", ".........", ".........", "..xx.xx..", ".........", ".........",
          ".........", "........."}},
        {"Starburst",  // the four arms
         {".........", ".........", "....x....", "....x....", "..xx.xx..", "....x....", "....x....",
          ".........", "........."}},
        {"Resonator",  // the ring two steps away
         {".........", ".........", "....x....", "...x.x...", "..x...x..", "...x.x...", "....x....",
          ".........", "........."}},
    };
    for (const auto& blast : blasts) {
        SCOPED_TRACE(blast.item);
        RunFixture f;
        f.SetUpLevel(f.Map({".........", ".........", ".........", ".........", "....s....", ".........",
                            ".........", ".........", "........."}));
        game::Item* item = f.Grant(blast.item);
        f.items->SwitchActiveItem(f.Args());
        ASSERT_EQ(f.items->SelectedItem(), item);
        f.Dig({4, 4});
        EXPECT_EQ(Sorted(f.marks->markedPos), Drawn(blast.dug));
        EXPECT_EQ(f.items->HasItem(item), std::string(blast.item) != "Dynamite");  // dynamite is used up
    }
}

TEST(UseBehavioursTest, TheDrillTurnsForFree) {
    RunFixture f;
    f.SetUpLevel(f.Map({".....", ".....", "..s..", ".....", "....."}));
    game::Item* drill = f.Grant("Drill");
    f.items->SwitchActiveItem(f.Args());
    f.Dig({2, 2});
    EXPECT_TRUE(f.marks->IsMarked({0, 2}) && f.marks->IsMarked({4, 2}));  // across
    f.input->Listener->OnAlternativeAction.Invoke();
    EXPECT_EQ(drill->curentCharge, 2);  // turning spends no charge
    f.Dig({2, 2});
    EXPECT_TRUE(f.marks->IsMarked({2, 0}) && f.marks->IsMarked({2, 4}));  // up and down
}

TEST(UseBehavioursTest, ALightningBlastShowsItsBoltForItsTime) {
    RunFixture f;
    f.content.AddTemplate("test/Bolt", R"({"name": "Bolt"})");
    f.SetUpLevel(f.Map({".....", ".....", "..s..", ".....", "....."}));
    game::Item* drill = f.Grant("Drill");
    auto* lightning = drill->gameObject().GetComponent<game::Technology_1_Behaviour>();
    ASSERT_NE(lightning, nullptr);
    lightning->lightningObject = f.content.FindTemplate("test/Bolt");
    lightning->destroyLightningTime = 0.4f;
    f.items->SwitchActiveItem(f.Args());
    f.Dig({2, 2});
    EXPECT_NE(f.world->Find("Board/Renderer/Bolt"), nullptr);
    f.StepSeconds(0.3);
    EXPECT_NE(f.world->Find("Board/Renderer/Bolt"), nullptr);
    f.StepSeconds(0.2);
    EXPECT_EQ(f.world->Find("Board/Renderer/Bolt"), nullptr);
}

TEST(UseBehavioursTest, TheSpadeWinsTheLevelAtOnceAndOnce) {
    RunFixture f;
    auto map = f.Map({"sOa"});
    f.SetUpLevel(map);
    std::vector<std::string> order;
    f.hub->onLevelOver.Add([&] { order.push_back("over"); });
    f.hub->onVictory.Add([&] { order.push_back("victory"); });
    game::Item* spade = f.Grant("Spade");
    f.items->SwitchActiveItem(f.Args());
    f.Dig({0, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"over", "victory"}));
    EXPECT_FALSE(f.items->HasItem(spade));
    f.unlock->TryUnlockRoom(*map->GetRoom({2, 0}));  // the counters' victory of the same level
    f.StepSeconds(2);
    EXPECT_EQ(order.size(), 2u);
}

TEST(UseBehavioursTest, TheDowserPaysGoldForEveryDig) {
    RunFixture f;
    f.SetUpLevel(f.Map({"sO..", "...."}));
    f.Grant("Dowser");  // 3 gold a dig
    f.items->SwitchActiveItem(f.Args());
    f.gold->gold = 2;
    f.Dig({2, 1});
    EXPECT_FALSE(f.marks->IsMarked({2, 1}));  // too little gold: refused
    EXPECT_EQ(f.hub->GameSelectTileController->curentSprite,
              f.hub->GameSelectTileController->EmptySprite.Get());
    f.gold->gold = 5;
    f.Dig({2, 1});
    EXPECT_TRUE(f.marks->IsMarked({2, 1}));
    EXPECT_EQ(f.gold->gold, 2);
    EXPECT_EQ(f.Hearts(), "rr");  // a miss costs gold, never a heart
}

TEST(UseBehavioursTest, TheKeyOpensEveryDoorAndWallOfAFoundRoom) {
    RunFixture f;
    auto& room = f.kit.Cell("E", "N");  // a door east, a wall north
    auto map = f.kit.Map({"...", "sR.", "..."}, {{'s', {&f.kit.Cell("E"), &f.start}}, {'R', {&room}}});
    f.SetUpLevel(std::shared_ptr<game::LevelMap>(std::move(map)));
    game::Item* key = f.Grant("Passkey");
    f.items->SwitchActiveItem(f.Args());
    f.Dig({2, 1});  // not a room: refused
    EXPECT_EQ(key->curentCharge, 1);
    // A forced use skips the test: on a cell without a room, or without a board, it opens nothing.
    key->Force_UseItem(f.Args({2, 1}));
    game::Item::ItemExternalEventArgs noBoard = f.Args({1, 1});
    noBoard.mainGameController = nullptr;
    key->Force_UseItem(noBoard);
    EXPECT_TRUE(f.marks->markedPos.empty());
    f.Dig({1, 1});
    EXPECT_TRUE(f.marks->IsMarked({2, 1}));  // the door's cell
    EXPECT_TRUE(f.marks->IsMarked({1, 2}));  // the wall's cell
    EXPECT_FALSE(f.marks->IsMarked({1, 0}));
    EXPECT_EQ(key->curentCharge, 0);
}

}  // namespace
}  // namespace run_tests
