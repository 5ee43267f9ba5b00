// The board state of a level, set up through the board hub: the unlock grid's set-up and dig test, room
// cover changes, the secret-room counters with the victory test, events for rooms of another map, a count
// given no room, and the boss rush's snapshots.
#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameRoomCounter.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "tests/game/board/BoardTestKit.h"

namespace {

using board_tests::Kit;
using engine::Vec2Int;
using game::Room;

class BoardState : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* board = world.CreateObject("Board");
        unlock = board->AddComponent<game::GameMapRoomUnlockController>();
        counter = board->AddComponent<game::GameRoomCounter>();
        hub = board->AddComponent<game::MainGameLevelMapController>();
        unlock->roomUnlocked.Add([this](Room& r) { unlocked.push_back(r.position); });
        counter->onVictory.Add([this] { ++victories; });
    }
    void TearDown() override { world.Shutdown(); }

    // Sets a level up through the board hub.
    void SetUpLevel(std::shared_ptr<game::LevelMap> map) { hub->SetUpLevel(std::move(map), true); }
    std::shared_ptr<game::LevelMap> Map(const std::vector<std::string>& rows) {
        return kit.Map(rows, {{'O', {&kit.Cell("NESW")}},
                              {'a', {&kit.Cell(""), &kindA}},
                              {'b', {&kit.Cell(""), &kindB}},
                              {'s', {&kit.Cell("NESW"), &start}}});
    }

    engine::Content content{"."};
    engine::World world{content};
    Kit kit;
    game::RoomType& kindA = kit.Kind(12, "Secret", true);
    game::RoomType& kindB = kit.Kind(16, "RedSecret", true);
    game::RoomType& start = kit.Kind(2, "Start");
    game::GameMapRoomUnlockController* unlock = nullptr;
    game::GameRoomCounter* counter = nullptr;
    game::MainGameLevelMapController* hub = nullptr;
    std::vector<Vec2Int> unlocked;
    int victories = 0;
};

TEST_F(BoardState, SetUpUncoversOrdinaryRoomsAndCountsSecretKindsInFirstOccurrenceOrder) {
    auto map = Map({"..a",  // placement order: a, O, b, s, O, a
                    "Ob.", "sOa"});
    SetUpLevel(map);

    EXPECT_EQ(unlocked, (std::vector<Vec2Int>{{0, 1}, {0, 0}, {1, 0}}));
    EXPECT_TRUE(unlock->IsUnlocked(Vec2Int{0, 0}));
    EXPECT_FALSE(unlock->IsUnlocked(Vec2Int{2, 2}));
    ASSERT_EQ(counter->roomCounters.size(), 2u);
    EXPECT_EQ(counter->roomCounters[0]->type, &kindA);
    EXPECT_EQ(counter->roomCounters[0]->maxCount, 2);
    EXPECT_EQ(counter->roomCounters[1]->type, &kindB);
    EXPECT_EQ(counter->roomCounters[1]->maxCount, 1);
    EXPECT_EQ(counter->roomCounters[0]->unlockedCount + counter->roomCounters[1]->unlockedCount, 0);
    EXPECT_FALSE(counter->IsCurentlyVinctory());

    // With the secret rooms uncovered at the start, the new counters count them as found.
    unlock->unlockSecretRoomsOnStart = true;
    engine::LogCapture log;
    auto again = Map({"a.", "sb"});
    SetUpLevel(again);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Trying to unlock WRONG room"));
    EXPECT_TRUE(counter->IsCurentlyVinctory());
}

TEST_F(BoardState, DigTestLooksAtAllEightNeighboursInsideTheGrid) {
    {
        engine::LogCapture log;
        EXPECT_FALSE(unlock->IsUnlocked(Vec2Int{0, 0}));
        EXPECT_FALSE(unlock->CanCheckToUnlock({0, 0}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unlocked map not set!"));
    }
    auto map = Map({"....", ".O..", "...."});
    SetUpLevel(map);
    const struct {
        Vec2Int cell;
        bool canDig;
    } cases[] = {
        {{0, 0}, true},   // diagonal, on the grid's corner
        {{2, 2}, true},   // diagonal
        {{1, 2}, true},   // edge neighbour
        {{2, 1}, true},   // edge neighbour
        {{3, 1}, false},  // two cells away
        {{1, 1}, false},  // the uncovered cell itself has no uncovered neighbour
        {{-1, 1}, false}, {{4, 1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unlock->CanCheckToUnlock(c.cell), c.canDig) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(unlock->GetLockedRoomsPos({{3, 1}, {1, 1}, {7, 7}, {0, 0}}),
              (std::vector<Vec2Int>{{3, 1}, {0, 0}}));
}

TEST_F(BoardState, ALargeRoomIsUncoveredAndCoveredAsAWhole) {
    auto& corner = kit.Shape({{0, 0}, {1, 0}, {1, 1}}, {{-1, 0}});
    std::shared_ptr<game::LevelMap> map =
        kit.Map({"..+", "sL+"}, {{'s', {&kit.Cell("E"), &start}}, {'L', {&corner, &kindA}}});
    SetUpLevel(map);
    Room* room = map->GetRoom({2, 1});
    ASSERT_NE(room, nullptr);
    unlocked.clear();

    EXPECT_TRUE(unlock->TryUnlockRoom(*room));
    for (Vec2Int c : {Vec2Int{1, 0}, Vec2Int{2, 0}, Vec2Int{2, 1}}) EXPECT_TRUE(unlock->IsUnlocked(c));
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_FALSE(unlock->TryUnlockRoom(*room));
    EXPECT_EQ(unlocked.size(), 1u);

    int locked = 0;
    unlock->roomLocked.Add([&](Room&) { ++locked; });
    EXPECT_TRUE(unlock->TryLockRoom(*room));
    EXPECT_FALSE(unlock->IsUnlocked(Vec2Int{2, 1}));
    EXPECT_FALSE(unlock->TryLockRoom(*room));
    EXPECT_EQ(locked, 1);
}

TEST_F(BoardState, FindingTheLastSecretRoomWinsOnce) {
    auto map = Map({"a.b", "sOa"});
    SetUpLevel(map);
    int changes = 0;
    counter->onCounterChanged.Add([&] { ++changes; });
    engine::LogCapture log;

    unlock->TryUnlockRoom(*map->GetRoom({0, 1}));
    unlock->TryUnlockRoom(*map->GetRoom({2, 1}));
    EXPECT_EQ(victories, 0);
    unlock->TryUnlockRoom(*map->GetRoom({2, 0}));
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(log.Count("VICTORY"), 1);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(counter->IsCurentlyVinctory());

    // A map without secret rooms counts as won.
    auto plain = Map({"sO"});
    SetUpLevel(plain);
    EXPECT_TRUE(counter->roomCounters.empty());
    EXPECT_TRUE(counter->IsCurentlyVinctory());
}

TEST_F(BoardState, EventsForRoomsOfAnotherMapChangeNoCounterAndNeverWin) {
    auto old = Map({"sa", "ab"});
    SetUpLevel(old);
    auto map = Map({"sa", "O."});  // one secret room of kind A, none of kind B
    SetUpLevel(map);
    engine::LogCapture log;

    counter->OnRoomUnlocked(*old->GetRoom({1, 1}));  // kind A, but of the old map
    counter->OnRoomUnlocked(*old->GetRoom({1, 0}));  // kind B: no counter on this map
    EXPECT_EQ(log.Count("Trying to unlock WRONG room"), 2);
    EXPECT_EQ(counter->GetRoomCounter(&kindA)->unlockedCount, 0);
    EXPECT_FALSE(counter->HasRoomCounter(&kindB));
    EXPECT_EQ(victories, 0);
    EXPECT_FALSE(log.Contains("VICTORY"));

    counter->OnRoomLocked(*old->GetRoom({1, 1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to lock WRONG room"));
    counter->OnRoomLocked(*map->GetRoom({1, 1}));  // covered already: the count falls below zero
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Room counter is negative"));
    EXPECT_EQ(counter->GetRoomCounter(&kindA)->unlockedCount, -1);
}

TEST_F(BoardState, ACountGivenNoRoomIsTakenByTheFirstUnlistedRoomOfItsKindFound) {
    auto old = Map({"sa"});
    SetUpLevel(old);
    auto map = Map({"sa", "O."});
    SetUpLevel(map);
    // A room of kind A joins the board after the set-up and is counted without naming it.
    auto late = std::make_shared<Room>(&kit.Cell(""), 0, &kindA);
    ASSERT_TRUE(map->PlaceRoom(late, {1, 0}, {1, 0}));
    counter->AddNewRoomToCount(&kindA, false);
    game::GameRoomCounter::RoomCounter& a = *counter->GetRoomCounter(&kindA);
    EXPECT_EQ(a.maxCount, 2);
    engine::LogCapture log;

    EXPECT_TRUE(unlock->TryUnlockRoom(*late));
    EXPECT_EQ(a.unlockedCount, 1);
    // The count is taken: a room of the kind from another map moves nothing.
    counter->OnRoomUnlocked(*old->GetRoom({1, 0}));
    EXPECT_EQ(log.Count("Trying to unlock WRONG room"), 1);
    EXPECT_EQ(a.unlockedCount, 1);
    // The room that took it is counted from now on, covered and found again.
    EXPECT_TRUE(unlock->TryLockRoom(*late));
    EXPECT_EQ(a.unlockedCount, 0);
    EXPECT_TRUE(unlock->TryUnlockRoom(*late));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Trying to lock WRONG room"));
    EXPECT_EQ(victories, 0);
    EXPECT_TRUE(unlock->TryUnlockRoom(*map->GetRoom({1, 1})));
    EXPECT_EQ(a.unlockedCount, 2);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(log.Count("Trying to unlock WRONG room"), 1);
}

TEST_F(BoardState, ACountGivenNoRoomButAlreadyFoundLeavesNothingForAnotherRoomToTake) {
    auto old = Map({"sa"});
    SetUpLevel(old);
    auto map = Map({"sa"});
    SetUpLevel(map);
    counter->AddNewRoomToCount(&kindA, true);
    game::GameRoomCounter::RoomCounter& a = *counter->GetRoomCounter(&kindA);
    EXPECT_EQ(a.maxCount, 2);
    EXPECT_EQ(a.unlockedCount, 1);
    engine::LogCapture log;
    // A room of the kind from another map finds no open count: it neither counts nor wins this level.
    counter->OnRoomUnlocked(*old->GetRoom({1, 0}));
    EXPECT_EQ(log.Count("Trying to unlock WRONG room"), 1);
    EXPECT_EQ(a.unlockedCount, 1);
    EXPECT_EQ(victories, 0);
    EXPECT_TRUE(unlock->TryUnlockRoom(*map->GetRoom({1, 0})));
    EXPECT_EQ(a.unlockedCount, 2);
    EXPECT_EQ(victories, 1);
}

TEST_F(BoardState, SnapshotsBringABoardBack) {
    auto first = Map({"sa", "a."});
    SetUpLevel(first);
    game::GameMapRoomUnlockController::SaveData grid;
    game::GameRoomCounter::SaveData counters;
    EXPECT_FALSE(unlock->Load(grid));
    EXPECT_FALSE(counter->Load(counters));
    unlock->Save(grid);
    counter->Save(counters);
    // The snapshot holds the board's own grid and counters: play after the save is in it.
    unlock->TryUnlockRoom(*first->GetRoom({1, 1}));

    auto second = Map({"sb"});
    SetUpLevel(second);
    EXPECT_FALSE(unlock->IsUnlocked(Vec2Int{1, 1}));
    ASSERT_TRUE(unlock->Load(grid));
    ASSERT_TRUE(counter->Load(counters));
    EXPECT_TRUE(unlock->IsUnlocked(Vec2Int{1, 1}));
    EXPECT_FALSE(unlock->IsUnlocked(Vec2Int{0, 0}));
    EXPECT_EQ(counter->GetRoomCounter(&kindA)->unlockedCount, 1);
    unlock->TryUnlockRoom(*first->GetRoom({0, 0}));
    EXPECT_EQ(victories, 1);
}

}  // namespace
