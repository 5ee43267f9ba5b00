// Markers and flags: markers set once and removable, the flag cycle of the alternative use, one flag a cell
// whatever placed it, the clearing at the end of a level, and snapshots that restore exactly after the
// board's flag objects are gone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/game/board/LevelFixture.h"

namespace {

using board_tests::LevelFixture;
using engine::Vec2Int;
using FlagType = game::GameMap_Flag::FlagType;

// The flag objects that exist under the controller (destruction takes effect at the end of a frame).
int FlagObjects(LevelFixture& f) {
    f.Step();
    return static_cast<int>(f.marks->gameObject().GetComponentsInChildren<game::GameMap_Flag>(true).size());
}

// The pickaxe's alternative use.
void CycleFlag(game::GameTilemapController& marks, Vec2Int cell) {
    if (marks.CanPlaceFlag(cell))
        marks.AddFlag(cell);
    else
        marks.RemoveFlag(cell);
}

std::optional<FlagType> FlagOn(const game::GameTilemapController& marks, Vec2Int cell) {
    game::GameMap_Flag* flag = nullptr;
    if (!marks.TryGetFlag(cell, flag)) return std::nullopt;
    return flag->type;
}

TEST(GameTilemapControllerTest, MarkersAreSetOnceAndCanBeTakenOff) {
    LevelFixture f;
    f.SetUpLevel(f.Map({"sO.."}));
    f.marks->SetMarker({2, 0});
    f.marks->SetMarker({2, 0});
    f.marks->SetMarker({3, 0});
    EXPECT_EQ(f.marks->markedPos, (std::vector<Vec2Int>{{2, 0}, {3, 0}}));
    EXPECT_TRUE(f.marks->IsMarked({2, 0}));
    f.marks->RemoveMarker({2, 0});
    EXPECT_FALSE(f.marks->IsMarked({2, 0}));
    f.marks->SetMarker({2, 0});
    EXPECT_TRUE(f.marks->IsMarked({2, 0}));
    EXPECT_EQ(f.marks->markedPos, (std::vector<Vec2Int>{{3, 0}, {2, 0}}));
}

TEST(GameTilemapControllerTest, TheAlternativeUseCyclesAFlagAndACellHoldsOneFlag) {
    LevelFixture f;
    f.SetUpLevel(f.Map({"sO.."}));
    const Vec2Int cell{3, 0};
    const std::optional<FlagType> cycle[] = {FlagType::Flag_1, FlagType::Flag_2, std::nullopt,
                                             FlagType::Flag_1};
    for (const auto& expected : cycle) {
        CycleFlag(*f.marks, cell);
        EXPECT_EQ(FlagOn(*f.marks, cell), expected);
        EXPECT_EQ(FlagObjects(f), expected ? 1 : 0);
    }
    EXPECT_FALSE(f.marks->CanPlaceFlag({4, 0}));  // off the board
    EXPECT_FALSE(f.marks->CanPlaceFlag({-1, 0}));

    // A flag of a third kind (the mark-down mode) is replaced, never stacked.
    f.marks->SetFlag(cell, f.content.FindTemplate("test/Flag3"));
    EXPECT_EQ(FlagOn(*f.marks, cell), FlagType::Flag_3);
    CycleFlag(*f.marks, cell);
    EXPECT_EQ(FlagOn(*f.marks, cell), FlagType::Flag_1);
    EXPECT_EQ(FlagObjects(f), 1);
    // Without a second-kind template a first-kind flag is placed afresh, still one a cell.
    f.marks->flag_2_prefab = {};
    f.marks->AddFlag(cell);
    EXPECT_EQ(FlagObjects(f), 1);
    EXPECT_EQ(f.marks->gameObject()
                  .GetComponentInChildren<game::GameMap_Flag>()
                  ->gameObject()
                  .transform()
                  .position(),
              (engine::Vec3{3.5f, 0.5f, 0}));
}

TEST(GameTilemapControllerTest, NothingIsLeftWhenALevelEnds) {
    LevelFixture f;
    f.SetUpLevel(f.Map({"sO.."}));
    f.marks->SetMarker({2, 0});
    f.marks->AddFlag({3, 0});
    f.content.AddTemplate("test/Overlay", R"({"name": "Overlay", "components": [{"type": "Tilemap"}]})");
    engine::Tilemap* overlay = f.marks->AddTilemap(*f.content.FindTemplate("test/Overlay"), "Tips");
    ASSERT_EQ(f.marks->GetTilemap("Tips"), overlay);
    f.marks->HideTilemap("Tips");
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    f.hub->FinishLevel();
    EXPECT_FALSE(f.marks->IsMarked({2, 0}));
    EXPECT_TRUE(f.marks->markedPos.empty());
    EXPECT_EQ(FlagObjects(f), 0);
    EXPECT_EQ(f.marks->GetTilemap("Tips"), nullptr);
    EXPECT_EQ(f.world->Find("Board/Tips"), nullptr);
}

TEST(GameTilemapControllerTest, ASnapshotRestoresMarkersAndFlagsExactly) {
    LevelFixture f;
    f.SetUpLevel(f.Map({"sO...", "....."}));
    f.marks->SetMarker({3, 1});
    f.marks->SetMarker({2, 0});
    f.marks->AddFlag({4, 0});
    f.marks->AddFlag({4, 1});
    f.marks->AddFlag({4, 1});
    f.marks->SetFlag({3, 0}, f.content.FindTemplate("test/Flag3"));
    game::GameTilemapController::SaveData snapshot;
    EXPECT_FALSE(f.marks->Load(snapshot));
    f.marks->Save(snapshot);

    f.marks->ClearMarkers();  // leaving the board: its flag objects are destroyed
    EXPECT_EQ(FlagObjects(f), 0);
    ASSERT_TRUE(f.marks->Load(snapshot));
    EXPECT_EQ(f.marks->markedPos, (std::vector<Vec2Int>{{3, 1}, {2, 0}}));
    EXPECT_TRUE(f.marks->IsMarked({3, 1}) && f.marks->IsMarked({2, 0}));
    EXPECT_EQ(FlagOn(*f.marks, {4, 0}), FlagType::Flag_1);
    EXPECT_EQ(FlagOn(*f.marks, {4, 1}), FlagType::Flag_2);
    EXPECT_EQ(FlagOn(*f.marks, {3, 0}), FlagType::Flag_3);
    EXPECT_EQ(FlagObjects(f), 3);
}

}  // namespace
