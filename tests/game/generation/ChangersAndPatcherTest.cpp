// The generation changers, and the overflow patcher's reshaping of rooms next to ambiguous cells.
#include <gtest/gtest.h>

#include "game/generation/driver/GenerationParamsChanger.h"
#include "game/generation/generators/OverflowLevelMapPatcher.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/map/LevelMap.h"
#include "tests/game/generation/GenerationTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;

TEST(GenerationChangersTest, LargeMapsScaleCountsRoundingHalfToEven) {
    game::LevelGeneratorParams params;
    params.maxRoomsCount = 25;
    params.secretRoomsCount = 5;
    params.minDeadEndsCount = 3;
    params.giveUpRandomlyChance = 0.4f;
    game::XXL_Generator xxl;
    xxl.regularRoomsMult = 1.5f;  // 37.5 -> 38
    xxl.secretRoomMult = 0.5f;    // 2.5 -> 2
    xxl.deadendsMult = 3;         // 9, above its maximum
    xxl.MaxRegularRooms = 100;
    xxl.MaxSecretRooms = 100;
    xxl.MaxDeadends = 7;
    const game::MinorGenerationParams scaled = xxl.GetChangedParams(&params, true);
    EXPECT_EQ(scaled.maxRoomsCount, 38);
    EXPECT_EQ(scaled.secretRoomsCount, 2);
    // 3 * 3 = 9 is cut to MaxDeadends after the scaling.
    EXPECT_EQ(scaled.minDeadEndsCount, 7);
    EXPECT_FLOAT_EQ(scaled.giveUpRandomlyChance, 0.4f);
    // The second argument of GetChangedParams comes back as ignoreLimiters; the next changers
    // differ in whether they respect it.
    EXPECT_TRUE(scaled.ignoreLimiters);
    xxl.MaxRegularRooms = 30;
    // The scaled 38 now exceeds the maximum, so the cap decides.
    EXPECT_EQ(xxl.GetChangedParams(&params, false).maxRoomsCount, 30);

    game::GenerationParamsChanger plain;
    EXPECT_EQ(plain.GetChangedParams(&params, true).maxRoomsCount, 25);
    EXPECT_TRUE(plain.GetChangedParams(&params, true).ignoreLimiters);
    game::UseBestOverflow_GenerationChanger best;
    // Passing true does not help here: this changer keeps the limiters on and sets
    // useBestOverflow, while the one below turns them off even when false is passed.
    EXPECT_FALSE(best.GetChangedParams(&params, true).ignoreLimiters);
    EXPECT_TRUE(best.GetChangedParams(&params, true).useBestOverflow);
    game::DisableLimiters_GenerationChanger off;
    EXPECT_TRUE(off.GetChangedParams(&params, false).ignoreLimiters);
    // Null parameters are accepted and give a count of zero.
    EXPECT_EQ(plain.GetChangedParams(nullptr, false).maxRoomsCount, 0);
}

class OverflowPatcherTest : public ::testing::Test, public generation_tests::GrowthFixture {
protected:
    game::GenerationLimiter limiter;
    std::unique_ptr<game::LevelMap> map;

    // Five crosses in a row, three cells apart: each free cell beside one holds one door.
    void SetUp() override {
        limiter.ResetCounter();
        // Equal to the number of recorded cells, so by default this bound leaves nothing to patch
        // and the hearts decide.
        limiter.maxOverallCount = 5;
        params.GenerationLimiter.Set(&limiter);
        map = kit.Map({".................", ".x..x..x..x..x...", "................."}, {{'x', {&cross}}});
        // The crosses stand at x = 1, 4, 7, 10 and 13 in row 1; the recorded cells are their
        // eastern neighbours, x = 2, 5, 8, 11 and 14.
        for (int i = 0; i < 5; ++i) limiter.limiterOverflowData.positions.push_back({2 + 3 * i, 1});
    }
    // Counts doors missing from four per room, so the sum is meaningful only while every room on
    // the map began as a cross.
    int ClosedDoors() {
        int closed = 0;
        for (const auto& room : map->rooms) closed += 4 - static_cast<int>(room->Figure->RoomExits.size());
        return closed;
    }
    // Supplies the two player values that the patcher asks for. The tests change the fields
    // directly, and a GenerationScope makes the struct the current context.
    struct Hearts : game::GenerationContext {
        int hearts = 3;
        bool easy = false;
        int GetWorkingHp() const override { return hearts; }
        bool IsEasyMode() const override { return easy; }
    } context;
};

TEST_F(OverflowPatcherTest, PatchesDownToWhatThePlayerCanAfford) {
    // PatchLevelMap takes no context argument; it sees the hearts only while this scope is alive.
    game::GenerationScope scope(context, nullptr);
    game::OverflowLevelMapPatcher::PatchLevelMap(*map, params, &picker, game::MinorGenerationParams());
    EXPECT_EQ(ClosedDoors(), 2);  // 5 cells, 3 hearts: two patched
    const game::Room* first = map->GetRoom({1, 1});
    // The exit is named by its offset from the room's cell. Cells are patched in recorded order,
    // so the first cross is one of the two that lose a door.
    EXPECT_FALSE(first->Figure->IsExitsContainsPos({1, 0}));  // its door towards (2,1) is closed
    EXPECT_EQ(first->Figure->RoomExits.size(), 3u);
}

TEST_F(OverflowPatcherTest, TheLimitersMaximumBoundsManyHeartsAndWallCellsArePatchedFirst) {
    // Two rooms with a wall towards a recorded cell each, above the crosses.
    map = kit.Map({".n..n............", ".................", ".x..x..x..x..x...", "................."},
                  {{'x', {&cross}}, {'n', {&kit.Cell("N")}}});
    limiter.limiterOverflowData.blockedPositions = {{2, 3}, {5, 3}};
    // The smaller bound wins: 10 hearts would cover all 7 cells, but the limiter allows 2, so 5
    // must be patched.
    limiter.maxOverallCount = 2;
    context.hearts = 10;
    game::GenerationScope scope(context, nullptr);
    game::OverflowLevelMapPatcher::PatchLevelMap(*map, params, &picker, game::MinorGenerationParams());
    // 7 cells, 2 allowed: both walls open a door, then the first three crosses close theirs.
    EXPECT_TRUE(map->GetRoom({1, 3})->Figure->IsExitsContainsPos({1, 0}));
    EXPECT_TRUE(map->GetRoom({4, 3})->Figure->IsExitsContainsPos({1, 0}));
    // Looked up room by room, as ClosedDoors() would count the north-only rooms' walls as well.
    std::vector<bool> doorKept;
    for (int i = 0; i < 5; ++i)
        doorKept.push_back(map->GetRoom({1 + 3 * i, 1})->Figure->IsExitsContainsPos({1, 0}));
    EXPECT_EQ(doorKept, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(OverflowPatcherTest, EasyModeAndTheBestOverflowPatchEverything) {
    // The default 3 hearts would spare three cells; easy mode patches them all the same.
    context.easy = true;
    {
        game::GenerationScope scope(context, nullptr);
        game::OverflowLevelMapPatcher::PatchLevelMap(*map, params, &picker, game::MinorGenerationParams());
    }
    EXPECT_EQ(ClosedDoors(), 5);

    // Builds a new map with every door open, so the second count does not include doors closed
    // above. No scope is alive from here on, so useBestOverflow alone has to bring about the full
    // patching.
    SetUp();
    game::MinorGenerationParams best;
    best.useBestOverflow = true;
    game::OverflowLevelMapPatcher::PatchLevelMap(*map, params, &picker, best);
    EXPECT_EQ(ClosedDoors(), 5);
}

TEST_F(OverflowPatcherTest, NothingIsPatchedWithoutALimiterOrWhenTheCellsAreTaken) {
    // With no hearts every cell would be due for patching, so a count of zero can be put down to
    // the missing limiter and, later, to the cells themselves.
    context.hearts = 0;
    game::GenerationScope scope(context, nullptr);
    params.GenerationLimiter.Set(nullptr);
    game::OverflowLevelMapPatcher::PatchLevelMap(*map, params, &picker, game::MinorGenerationParams());
    EXPECT_EQ(ClosedDoors(), 0);

    params.GenerationLimiter.Set(&limiter);
    limiter.limiterOverflowData.positions = {{1, 1}, {16, 1}};  // a room's own cell; a cell beside no room
    game::OverflowLevelMapPatcher::PatchLevelMap(*map, params, &picker, game::MinorGenerationParams());
    EXPECT_EQ(ClosedDoors(), 0);
    // The cell that holds a room is taken off the list, while the one that could not be patched
    // stays recorded.
    EXPECT_EQ(limiter.limiterOverflowData.positions, (std::vector<Vec2Int>{{16, 1}}));
}

TEST(OverflowPatchTest, ReshapingKeepsTheRoomsCellsAndOnlyTouchesDoorsAtTheCell) {
    Kit kit;
    game::RoomLayoutPicker picker;
    game::Room_Figure& north = kit.Cell("N");
    game::Room_Figure& northEast = kit.Cell("NE");
    // Put first in the picker, ahead of the one-cell shape with the same north exit, so a search
    // that compared exits alone would come upon it first.
    game::Room_Figure& hallNorth = kit.Shape({{0, 0}, {1, 0}}, {{0, 1}});
    for (game::Room_Figure* f : {&hallNorth, &north, &northEast}) {
        picker.LayoutHolders.push_back({});
        picker.LayoutHolders.back().Room_Figure.Set(f);
    }
    // Opening a door east of a one-cell room: the hall has the right exits but other cells.
    auto map = kit.Map({"...", "n..", "..."}, {{'n', {&north}}});
    game::Room* room = map->GetRoom({0, 1});
    EXPECT_TRUE(game::OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos_Blocked({1, 1}, *map, picker));
    EXPECT_EQ(room->Figure, &northEast);
    // The east door is open by now, so no wall is left towards the cell to be opened.
    EXPECT_FALSE(game::OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos_Blocked({1, 1}, *map, picker));
    // Closing a door only where one points at the cell: below the room none does.
    EXPECT_FALSE(game::OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos({0, 0}, *map, picker));
    EXPECT_TRUE(game::OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos({1, 1}, *map, picker));
    // The hall has the same exit list, but it covers two cells, so the one-cell shape must be the
    // one chosen.
    EXPECT_EQ(room->Figure, &north);
    // The cell lies north of the room, behind its last door. Closing it would need a shape without
    // exits, which the picker lacks, so the call fails and leaves the figure as it was.
    EXPECT_FALSE(
        game::OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos({0, 2}, *map, picker));  // no shape
    EXPECT_EQ(room->Figure, &north);
}

}  // namespace
