// The unlock grid: set-up at the start of a level, queries and the room cover changes.
#include "game/board/hub/GameMapRoomUnlockController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

using engine::Vec2Int;

// Holds one boolean per map cell and turns room changes into cell writes plus events. CreateGrid
// or Load has to supply the grid before rooms are uncovered, since SetRoomCells uses it untested.
// The queries go through HasGrid, which logs an error and lets them answer false or empty when
// there is none.
void GameMapRoomUnlockController::Read(engine::FieldReader& r) {
    r.Field("unlockSecretRoomsOnStart", unlockSecretRoomsOnStart);
}

void GameMapRoomUnlockController::CreateGrid(const LevelMap& levelMap) {
    // The grid takes the map's allocated size, which bounds every cell a room can cover.
    isUnlockedMap =
        std::make_shared<Array2D<bool>>(levelMap.level.GetLength(0), levelMap.level.GetLength(1), false);
}

void GameMapRoomUnlockController::UnlockRoomsOnStart(const LevelMap& levelMap) {
    for (const std::shared_ptr<Room>& room : levelMap.rooms) {
        if (room->IsSecret() && !unlockSecretRoomsOnStart) continue;
        SetRoomCells(*room, true);
        // Raised after the cells are written, so a listener that queries the grid finds the room
        // uncovered.
        roomUnlocked.Invoke(*room);
    }
}

bool GameMapRoomUnlockController::HasGrid() const {
    if (isUnlockedMap) return true;
    engine::Log::Error("Unlocked map not set!");
    return false;
}

bool GameMapRoomUnlockController::IsUnlocked(Vec2Int position) const {
    if (!HasGrid()) return false;
    return isUnlockedMap->Contains(position) && (*isUnlockedMap)[position];
}

bool GameMapRoomUnlockController::IsUnlocked(const Room& room) const {
    return IsUnlocked(room.position);
}

bool GameMapRoomUnlockController::IsInMapRange(Vec2Int position) const {
    return HasGrid() && isUnlockedMap->Contains(position);
}

bool GameMapRoomUnlockController::CanCheckToUnlock(Vec2Int position) const {
    if (!IsInMapRange(position)) return false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Vec2Int n{position.x + dx, position.y + dy};
            // The cell itself is left out, so an uncovered cell with eight covered neighbours
            // fails. Neighbours off the grid are skipped: the corner (0,0) of a larger grid has
            // three to look at.
            if ((dx || dy) && isUnlockedMap->Contains(n) && (*isUnlockedMap)[n]) return true;
        }
    return false;
}

std::vector<Vec2Int> GameMapRoomUnlockController::GetLockedRoomsPos(
    const std::vector<Vec2Int>& allPos) const {
    std::vector<Vec2Int> locked;
    if (!HasGrid()) return locked;
    for (Vec2Int p : allPos)
        if (isUnlockedMap->Contains(p) && !(*isUnlockedMap)[p]) locked.push_back(p);
    return locked;
}

bool GameMapRoomUnlockController::TryUnlockRoom(Room& room) {
    // The cell at room.position stands for the whole room. This early return also keeps
    // roomUnlocked from being raised twice for one room, which would count it twice.
    if (!IsInMapRange(room.position) || (*isUnlockedMap)[room.position]) return false;
    SetRoomCells(room, true);
    roomUnlocked.Invoke(room);
    return true;
}

bool GameMapRoomUnlockController::TryLockRoom(Room& room) {
    if (!IsInMapRange(room.position) || !(*isUnlockedMap)[room.position]) return false;
    SetRoomCells(room, false);
    roomLocked.Invoke(room);
    return true;
}

bool GameMapRoomUnlockController::Load(const SaveData& data) {
    if (!data.isUnlockedMap) return false;
    // The pointer is shared with the snapshot, so later changes to the grid show up in it.
    isUnlockedMap = data.isUnlockedMap;
    return true;
}

void GameMapRoomUnlockController::SetRoomCells(const Room& room, bool unlocked) {
    if (!room.Figure) {
        if (isUnlockedMap->Contains(room.position)) (*isUnlockedMap)[room.position] = unlocked;
        return;
    }
    for (Vec2Int t : room.Figure->RoomTiles) {
        const Vec2Int c = room.position + t;
        // Tiles of the figure that fall outside the grid are skipped, and the others are still
        // written.
        if (isUnlockedMap->Contains(c)) (*isUnlockedMap)[c] = unlocked;
    }
}

ENGINE_COMPONENT(GameMapRoomUnlockController);

}  // namespace game
