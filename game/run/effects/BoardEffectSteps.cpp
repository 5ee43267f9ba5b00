// The board effects' shared steps.
#include "game/run/effects/BoardEffectSteps.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/map/Room_Figure.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"

namespace game {

namespace {
// Finds target cells or rooms through EffectParts and acts on them by explosions or markers. Each
// step first checks the parts it can't do without and reports by its result whether anything was
// done, which callers use to decide if the effect was activated. The random index comes from Pick,
// which needs a count above 0, so callers rule out an empty list beforehand.
int Pick(size_t count) {
    return engine::Random::Global().Range(0, static_cast<int>(count));
}
}  // namespace

std::vector<Room*> LockedSecretRooms(const EffectParts& board) {
    std::vector<Room*> rooms;
    const LevelMap* map = board.map();
    const GameMapRoomUnlockController* unlock = board.unlock();
    if (!map || !unlock) return rooms;
    // A room counts as covered by its anchor cell alone, whatever the state of its other cells.
    for (const auto& room : map->rooms)
        if (room && room->IsSecret() && !unlock->IsUnlocked(room->position)) rooms.push_back(room.get());
    return rooms;
}

bool RevealOneSecretRoom(const EffectParts& board) {
    ExplosionController* explosions = board.explosions();
    const std::vector<Room*> rooms = LockedSecretRooms(board);
    // The empty list has to be caught before Pick draws an index from it.
    if (!explosions || rooms.empty()) return false;
    auto explosion = std::make_shared<Explosion>();
    explosion->ExplosionController = explosions;
    explosion->position = rooms[static_cast<size_t>(Pick(rooms.size()))]->position;
    explosion->range = 0;
    explosion->type = Explosion::RangeType::square;
    explosion->size = {0, 0, 0};
    // Keeps this uncovering from affecting the player's combo.
    explosion->ignoreCombo = true;
    explosions->Explode_Fake(explosion);
    return true;
}

int MarkCellsNextToExits(const EffectParts& board, int count, std::vector<engine::Vec2Int>& positions) {
    positions.clear();
    const LevelMap* map = board.map();
    if (!map) {
        engine::Log::Error("MAP was null");
        return 0;
    }
    // Rooms without a figure or without exits have no door to offer a cell.
    for (const auto& room : map->rooms) {
        if (!room || room->IsSecret() || !room->Figure || room->Figure->RoomExits.empty()) continue;
        for (engine::Vec2Int exit : room->Figure->RoomExits) {
            // Exits are offsets from the room's position: a room at (3,2) with the exit (1,0)
            // offers the cell (4,2).
            const engine::Vec2Int cell = room->position + exit;
            // The range is tested before the cell is looked up. A cell that is already listed
            // isn't added again, so one that lies before two doors is no likelier to be drawn.
            if (map->IsInRange(cell) && !map->GetRoom(cell) &&
                std::find(positions.begin(), positions.end(), cell) == positions.end())
                positions.push_back(cell);
        }
        for (engine::Vec2Int wall : room->Figure->BlockedExits) std::erase(positions, room->position + wall);
    }
    GameTilemapController* marks = board.marks();
    int marked = 0;
    // Each drawn cell leaves the list, so asking for 3 with only 2 candidates marks 2 and returns
    // 2.
    for (; marked < count && !positions.empty(); ++marked) {
        const auto index = static_cast<size_t>(Pick(positions.size()));
        if (marks) marks->SetMarker(positions[index]);
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return marked;
}

int RandomBlasts(const EffectParts& board, int min, int max) {
    const LevelMap* map = board.map();
    ExplosionController* explosions = board.explosions();
    if (!map || map->rooms.empty() || !explosions) return 0;
    // Both limits can be drawn: 1 and 2 give one or two explosions.
    const int n = engine::Random::Global().Range(min, max + 1);
    for (int i = 0; i < n; ++i) {
        // Rooms are drawn afresh each time and stay in the draw, so one room can be hit more than
        // once.
        const Room& room = *map->rooms[static_cast<size_t>(Pick(map->rooms.size()))];
        auto explosion = std::make_shared<Explosion>();
        explosion->ExplosionController = explosions;
        // A room without a figure is hit at its anchor cell.
        explosion->position = room.position + (room.Figure ? room.Figure->GetRandomRoomTile() : engine::Vec2Int{});
        explosion->range = 1;
        explosion->type = Explosion::RangeType::square;
        explosion->Explode();
    }
    // A negative draw runs no loop and is reported as 0, not as a negative number of blasts.
    return std::max(n, 0);
}

}  // namespace game
