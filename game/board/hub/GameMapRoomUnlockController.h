// The unlock grid of the level being played: which cells are uncovered, the dig legality test, and the events
// raised when a whole room is uncovered or covered again. Indexed [x, y] like the level map.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/map/Array2D.h"

namespace game {

class LevelMap;
class Room;

using RoomUnlockEvent = engine::Event<Room&>;

class GameMapRoomUnlockController : public engine::Component {
public:
    // A snapshot of one board (kept in memory by the boss rush): the grid itself, not a copy, so the board
    // keeps changing it while it is shown.
    struct SaveData {
        std::shared_ptr<Array2D<bool>> isUnlockedMap;
    };

    std::shared_ptr<Array2D<bool>> isUnlockedMap;  // true = uncovered; null until the first set-up
    bool unlockSecretRoomsOnStart = false;         // designer data: secret rooms start uncovered too
    RoomUnlockEvent roomUnlocked;
    RoomUnlockEvent roomLocked;

    void Read(engine::FieldReader& r) override;

    // A level's set-up comes in two steps, so that the board hub can rebuild the secret-room counters
    // between them and the start's uncovering already reaches the new counters. First a fresh all-covered
    // grid for the map:
    void CreateGrid(const LevelMap& levelMap);
    // Uncovers every ordinary room (and every secret one with unlockSecretRoomsOnStart), raising
    // roomUnlocked for each, in placement order.
    void UnlockRoomsOnStart(const LevelMap& levelMap);

    bool IsUnlocked(engine::Vec2Int position) const;
    bool IsUnlocked(const Room& room) const;
    bool IsInMapRange(engine::Vec2Int position) const;
    // The dig legality test: the cell lies on the grid and one of its eight neighbours is uncovered.
    bool CanCheckToUnlock(engine::Vec2Int position) const;
    // Those of the given cells that lie on the grid and are still covered, in the given order.
    std::vector<engine::Vec2Int> GetLockedRoomsPos(const std::vector<engine::Vec2Int>& allPos) const;

    // Uncovers every cell of a covered room and raises roomUnlocked; false when it was uncovered already.
    bool TryUnlockRoom(Room& room);
    // Covers every cell of an uncovered room and raises roomLocked; false when it was covered already.
    bool TryLockRoom(Room& room);
    // One cell, without a range test and without an event (the error room's jumps; callers test the cell).
    void UnlockPosition_Unsafe(engine::Vec2Int pos) { (*isUnlockedMap)[pos] = true; }
    void LockPosition_Unsafe(engine::Vec2Int pos) { (*isUnlockedMap)[pos] = false; }

    void Save(SaveData& data) const { data.isUnlockedMap = isUnlockedMap; }
    bool Load(const SaveData& data);

private:
    bool HasGrid() const;
    void SetRoomCells(const Room& room, bool unlocked);
};

}  // namespace game
