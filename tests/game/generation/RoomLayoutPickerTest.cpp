// The layout catalogue: weighted picks with one draw each, special layouts by kind id, exact-exit lookups.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;
using game::RoomLayoutPicker;

// Builds small layout catalogues and checks which shape the picker returns for a room east of the
// owner. Holder wraps a shape with its weight and view, and the fixture supplies the shapes, an
// empty fallback layout and a seeded level stream. The random picks are checked both for their
// result and for how far they advance that stream, since a pick that used more or fewer draws
// would shift everything generated after it. The lookups by exits and views are checked on a
// catalogue of their own.
RoomLayoutPicker::LayoutHolder Holder(const game::Room_Figure& f, int weight,
                                      const engine::Template* view = nullptr) {
    RoomLayoutPicker::LayoutHolder h;
    h.Room_Figure.Set(const_cast<game::Room_Figure*>(&f));
    h.weight = weight;
    h.Room = view;
    return h;
}

class RoomLayoutPickerTest : public ::testing::Test {
protected:
    Kit kit;
    game::Room_Figure& owner = kit.Cell("NESW");
    game::Room_Figure& westDoor = kit.Cell("W");  // connects to a room on its west
    game::Room_Figure& westEastDoors = kit.Cell("WE");
    game::Room_Figure& northDoor = kit.Cell("N");  // never connects eastwards
    game::Room_Figure& hall = kit.Shape({{0, 0}, {1, 0}}, {{-1, 0}});
    game::Room_Figure& empty = kit.Cell("");
    RoomLayoutPicker picker;

    void SetUp() override {
        picker.emptyLayout = Holder(empty, 0);
        board_tests::SeedLevelGen(1);
    }
    // How often each shape is picked eastwards of the owner over many draws.
    std::map<const game::Room_Figure*, int> Tally(int draws, const game::RoomType* kind = nullptr) {
        // Reading a shape that was never picked adds it with a count of 0, so tests can index the
        // result without looking it up first.
        std::map<const game::Room_Figure*, int> count;
        for (int i = 0; i < draws; ++i) {
            const engine::RandomState before = board_tests::LevelGenState();
            // Without a kind this calls the overload that takes none, which picks from the
            // ordinary catalogue.
            ++count[kind ? picker.GetRandomLayout(kind, owner, {1, 0}, true)
                         : picker.GetRandomLayout(owner, {1, 0}, true)];
            EXPECT_EQ(board_tests::DrawsSince(before), 1);
        }
        return count;
    }
};

TEST_F(RoomLayoutPickerTest, PicksFollowTheWeightsOfFittingCandidates) {
    // The north door does not connect to the owner, so its weight of 50 stays out of the total: 3
    // + 1 = 4, giving shares of 3/4 and 1/4. Over 8000 draws the spread is about 0.005, well
    // inside the 0.02 allowed.
    picker.LayoutHolders = {Holder(westDoor, 3), Holder(northDoor, 50), Holder(westEastDoors, 1)};
    auto count = Tally(8000);
    EXPECT_EQ(count[&northDoor], 0);
    EXPECT_EQ(picker.sum, 4);
    EXPECT_NEAR(count[&westEastDoors] / 8000.0, 0.25, 0.02);  // a last candidate of weight 1 is picked
    EXPECT_NEAR(count[&westDoor] / 8000.0, 0.75, 0.02);

    // With the last argument false the two-cell hall is no candidate, which leaves a total of 1
    // and the west door as the one possible pick.
    picker.LayoutHolders = {Holder(hall, 1), Holder(westDoor, 1)};
    picker.ClearCache();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(picker.GetRandomLayout(owner, {1, 0}, false), &westDoor);
    EXPECT_EQ(picker.sum, 1);
}

TEST_F(RoomLayoutPickerTest, EachDrawGoesToTheCandidateWhoseShareOfTheTotalItFallsIn) {
    game::Room_Figure& westNorth = kit.Cell("WN");
    game::Room_Figure& westSouth = kit.Cell("WS");
    // Draws 0-1 take the first shape, 2-4 the third (the second has no share), 5 the last.
    picker.LayoutHolders = {Holder(westDoor, 2), Holder(westEastDoors, 0), Holder(westNorth, 3),
                            Holder(westSouth, 1)};
    const game::Room_Figure* byDraw[] = {&westDoor, &westDoor, &westNorth, &westNorth, &westNorth, &westSouth};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // This is a copy of the stream state, so drawing from it foretells the picker's next
        // number without advancing the real stream.
        engine::RandomState next = board_tests::LevelGenState();
        const int draw = engine::Random::Range(next, 0, 6);
        seen.insert(draw);
        ASSERT_EQ(picker.GetRandomLayout(owner, {1, 0}, true), byDraw[draw]) << "draw " << draw;
    }
    // All six numbers must have come up, otherwise some entries of byDraw, such as the edges at 1,
    // 2, 4 and 5, would have gone unchecked.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(RoomLayoutPickerTest, EmptyOrZeroWeightCandidatesStillDrawOnce) {
    picker.LayoutHolders = {Holder(northDoor, 1)};
    auto none = Tally(3);
    EXPECT_EQ(none[&empty], 3);
    picker.LayoutHolders = {Holder(westDoor, 0), Holder(westEastDoors, 0)};
    picker.ClearCache();  // the picker remembers connections until its layouts are edited
    auto zero = Tally(3);
    EXPECT_EQ(zero[&westDoor], 3);  // nothing has weight: the first candidate
}

TEST_F(RoomLayoutPickerTest, SpecialLayoutsByKindId) {
    game::Room_Figure& treasure = kit.Cell("W", "NES");
    game::Room_Figure& boss = kit.Cell("W", "N");
    picker.LayoutHolders = {Holder(westDoor, 1)};
    picker.TreasureRoomLayouts = {Holder(treasure, 1)};
    picker.BossRoomLayouts = {Holder(boss, 1)};
    game::RoomType& plainKind = kit.Kind(3, "Shop");
    // The fourth argument gives the kind its own figure. Plain kinds lack it and get the empty
    // layout before anything is drawn.
    game::RoomType& treasureKind = kit.Kind(1, "Treasure", false, true);
    game::RoomType& bossKind = kit.Kind(4, "Guardian", false, true);
    game::RoomType& bossShaped = kit.Kind(10, "SuperSecret", true, true);
    game::RoomType& otherSpecial = kit.Kind(6, "Library", false, true);

    const engine::RandomState before = board_tests::LevelGenState();
    EXPECT_EQ(picker.GetRandomLayout(&plainKind, owner, {1, 0}, true), &empty);  // no own figure: no draw
    EXPECT_EQ(picker.GetRandomLayout(&plainKind, owner, {3, 3}, {4, 3}, true), &empty);
    EXPECT_EQ(board_tests::DrawsSince(before), 0);

    // Id 1 draws from the treasure layouts, ids 4 and 10 from the boss layouts. Id 6 has no list
    // and ends at the empty layout, yet Tally still expects one draw for each pick.
    EXPECT_EQ(Tally(5, &treasureKind)[&treasure], 5);
    EXPECT_EQ(Tally(5, &bossKind)[&boss], 5);
    EXPECT_EQ(Tally(5, &bossShaped)[&boss], 5);
    EXPECT_EQ(Tally(5, &otherSpecial)[&empty], 5);
    EXPECT_EQ(picker.GetRandomLayout(nullptr, owner, {1, 0}, true), &westDoor);  // no kind: the catalogue

    // Against a neighbour's cell: treasure and boss kinds only; id 10 has no such layouts.
    engine::LogCapture log;
    // The cells (3,3) and (4,3) describe the same step east as (1,0) above.
    EXPECT_EQ(picker.GetRandomLayout(&bossKind, owner, {3, 3}, {4, 3}, false), &boss);
    EXPECT_EQ(picker.GetRandomLayout(&treasureKind, owner, {3, 3}, {4, 3}, false), &treasure);
    EXPECT_FALSE(log.Contains("Picker Error"));
    // The miss is measured on its own: it logs an error and returns the empty layout, but still
    // uses one draw.
    const engine::RandomState beforeMiss = board_tests::LevelGenState();
    EXPECT_EQ(picker.GetRandomLayout(&bossShaped, owner, {3, 3}, {4, 3}, false), &empty);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Picker Error"));
    EXPECT_EQ(board_tests::DrawsSince(beforeMiss), 1);
}

TEST_F(RoomLayoutPickerTest, CellFormFollowsTheWeightsToo) {
    game::Room_Figure& bossA = kit.Cell("W", "N");
    game::Room_Figure& bossB = kit.Cell("W", "S");
    // The north door does not fit here either. If its weight counted, the second boss shape would
    // have a share of 1/7 instead of 1/2.
    picker.BossRoomLayouts = {Holder(bossA, 1), Holder(bossB, 1), Holder(northDoor, 5)};
    game::RoomType& boss = kit.Kind(0, "Boss", false, true);
    int second = 0;
    for (int i = 0; i < 4000; ++i)
        second += picker.GetRandomLayout(&boss, owner, {3, 3}, {4, 3}, false) == &bossB;
    EXPECT_NEAR(second / 4000.0, 0.5, 0.03);
}

TEST_F(RoomLayoutPickerTest, LookupsByExitsAndViews) {
    engine::Template viewA, viewB, viewEmpty;
    game::Room_Figure& closed = kit.Cell("");
    game::Room_Figure& wideNorth = kit.Shape({{0, 0}, {1, 0}}, {{0, 1}});
    // Order matters here: the wide shape stands before the one-cell north door, so a search by
    // exits alone meets it first. The closed shape has weight 0, which keeps it out of neither the
    // exit lookup nor the list of variations.
    picker.LayoutHolders = {Holder(westEastDoors, 1, &viewA), Holder(wideNorth, 1),
                            Holder(northDoor, 1, &viewB), Holder(closed, 0)};
    picker.emptyLayout = Holder(empty, 0, &viewEmpty);

    const game::Room_Figure* found = nullptr;
    EXPECT_TRUE(picker.TryFindFigure({{1, 0}, {-1, 0}}, found));
    EXPECT_EQ(found, &westEastDoors);
    EXPECT_TRUE(picker.TryFindFigure({}, found));
    EXPECT_EQ(found, &closed);
    // No layout has just a south exit. The call reports false but still sets found, to the empty
    // layout.
    EXPECT_FALSE(picker.TryFindFigure({{0, -1}}, found));
    EXPECT_EQ(found, &empty);
    // Exits alone would turn a one-cell room into the two-cell shape; asking for the same cells does not.
    EXPECT_TRUE(picker.TryFindFigure({{0, 1}}, found));
    EXPECT_EQ(found, &wideNorth);
    EXPECT_TRUE(picker.TryFindFigure({{0, 1}}, westDoor, found));
    EXPECT_EQ(found, &northDoor);

    EXPECT_EQ(picker.GetRoomObjectFromLayout(&northDoor).Get(), &viewB);
    EXPECT_EQ(picker.GetRoomObjectFromLayout(&hall).Get(), &viewA);  // not listed: the first holder's view
    game::RoomType& secret = kit.Kind(12, "Secret", true);
    // The secret kind gets the empty layout's view even though the north door is listed with a
    // view of its own.
    EXPECT_EQ(picker.GetRoomObjectFromLayout(&northDoor, &secret).Get(), &viewEmpty);
    EXPECT_EQ(picker.GetRoomObjectFromLayout(&northDoor, nullptr).Get(), &viewB);

    // The result keeps catalogue order and holds the listed one-cell shapes. The wide shape covers
    // other cells, and the west door itself is not in this catalogue.
    EXPECT_EQ(picker.GetAllLayoutsVariations(westDoor),
              (std::vector<const game::Room_Figure*>{&westEastDoors, &northDoor, &closed}));
}

}  // namespace
