// Reshaping rooms next to ambiguous cells.
#include "game/generation/generators/OverflowLevelMapPatcher.h"

#include <algorithm>

#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/map/LevelMap.h"
#include "game/map/Room_Figure.h"

namespace game {

using engine::Vec2Int;

namespace {

// Gives the room the catalogue shape with exactly these exits and the cells it stands on.
bool Reshape(Room& room, const std::vector<Vec2Int>& exits, const RoomLayoutPicker& picker) {
    const Room_Figure* figure = nullptr;
    // The search gets the wanted exits and the room's present figure; when it finds nothing the
    // room is left untouched, so a caller can go on to the next neighbour.
    if (!picker.TryFindFigure(exits, *room.Figure, figure)) return false;
    room.Figure = figure;
    return true;
}

}  // namespace

std::vector<Room*> OverflowLevelMapPatcher::GetAllNeighbours(const LevelMap& map, Vec2Int pos) {
    return map.FindAllNeighbour(pos);
}

// Exits are stored as offsets from the room's own position, so the cell is made relative before it
// is compared: for a room at (4,5) and the cell (5,5) the exit (1,0) is dropped. The work is done
// on a copy, because the figure is reached through a const pointer and the room changes only if
// Reshape finds a replacement. Without such an exit the list comes back unchanged.
std::vector<Vec2Int> OverflowLevelMapPatcher::GetChangedExits(const Room& owner, Vec2Int overflowPos) {
    std::vector<Vec2Int> exits = owner.Figure->RoomExits;
    std::erase(exits, overflowPos - owner.position);
    return exits;
}

bool OverflowLevelMapPatcher::GetChangedExits_Blocked(const Room& owner, Vec2Int overflowPos,
                                                      std::vector<Vec2Int>& exits) {
    const Vec2Int towards = overflowPos - owner.position;
    // A room that already points at the cell has nothing to open; the false result makes the
    // caller skip it, and the cleared list keeps exits of an earlier call from being used.
    if (owner.Figure->IsExitsContainsPos(towards)) {
        exits.clear();
        return false;
    }
    exits = owner.Figure->RoomExits;
    exits.push_back(towards);
    return true;
}

bool OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos(Vec2Int pos, LevelMap& map,
                                                           const RoomLayoutPicker& picker) {
    for (Room* room : GetAllNeighbours(map, pos)) {
        // Only a room with a door at the cell makes it attractive; reshaping another would change nothing.
        if (!room->Figure->IsExitsContainsPos(pos - room->position)) continue;
        // One reshaped room is enough for a cell. If no shape fits this neighbour, the loop tries
        // the next one, and false is returned only after all of them.
        if (Reshape(*room, GetChangedExits(*room, pos), picker)) return true;
    }
    return false;
}

bool OverflowLevelMapPatcher::TryPatcheFigureForOveflowPos_Blocked(Vec2Int pos, LevelMap& map,
                                                                   const RoomLayoutPicker& picker) {
    for (Room* room : GetAllNeighbours(map, pos)) {
        std::vector<Vec2Int> exits;
        if (!GetChangedExits_Blocked(*room, pos, exits)) continue;
        if (Reshape(*room, exits, picker)) return true;
    }
    return false;
}

void OverflowLevelMapPatcher::PatchLevelMap(LevelMap& map, const LevelGeneratorParams& data,
                                            const RoomLayoutPicker* roomLayoutPicker,
                                            const MinorGenerationParams& changedParams) {
    GenerationLimiter* limiter = data.GenerationLimiter.Get();
    if (!limiter || !roomLayoutPicker) return;
    // This is a reference, so the pruning below changes the limiter's own lists.
    auto& overflow = limiter->limiterOverflowData;
    // Cells that received a room after they were recorded are no longer in doubt. They have to go
    // before the count is taken, or they would use up part of the allowance.
    std::erase_if(overflow.positions, [&](Vec2Int c) { return map.HasRoom(c); });
    std::erase_if(overflow.blockedPositions, [&](Vec2Int c) { return map.HasRoom(c); });

    int remaining = static_cast<int>(overflow.blockedPositions.size() + overflow.positions.size());
    const GenerationContext& context = GenerationContext::Current();
    // With 3 blocked and 2 open cells, a maximum of 2 and 3 working hearts, 5 remain and min(2, 3)
    // = 2 are allowed, so the loops stop after three successful reshapes.
    int allowed =
        changedParams.useBestOverflow ? 0 : std::min(limiter->maxOverallCount, context.GetWorkingHp());
    if (context.IsEasyMode()) allowed = 0;

    // Blocked cells are handled first, and the open ones only if too many still remain. Each entry
    // is tried once and lowers the count only on success, so more than the allowed number can be
    // left at the end, which is not reported to the caller.
    for (Vec2Int cell : overflow.blockedPositions) {
        if (remaining <= allowed) return;
        if (TryPatcheFigureForOveflowPos_Blocked(cell, map, *roomLayoutPicker)) --remaining;
    }
    for (Vec2Int cell : overflow.positions) {
        if (remaining <= allowed) return;
        if (TryPatcheFigureForOveflowPos(cell, map, *roomLayoutPicker)) --remaining;
    }
}

}  // namespace game
