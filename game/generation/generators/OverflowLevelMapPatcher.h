// After the secret rooms stand, reshapes rooms next to the ambiguous cells that the limiter recorded, until
// no more remain than the player can afford to guess wrongly (their working hearts, within the limiter's
// overall maximum; none in easy mode or with the best-overflow setting).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/generation/settings/MinorGenerationParams.h"

namespace game {

class LevelMap;
class LevelGeneratorParams;
class Room;
class RoomLayoutPicker;

class OverflowLevelMapPatcher {
public:
    // Does nothing when the level's parameters name no limiter.
    static void PatchLevelMap(LevelMap& map, const LevelGeneratorParams& data,
                              const RoomLayoutPicker* roomLayoutPicker,
                              const MinorGenerationParams& changedParams);
    // Closes a door that a neighbouring room points at the cell; true when a room was reshaped.
    static bool TryPatcheFigureForOveflowPos(engine::Vec2Int pos, LevelMap& map,
                                             const RoomLayoutPicker& picker);
    // Opens a door towards the cell from a neighbouring room without one; true when a room was reshaped.
    static bool TryPatcheFigureForOveflowPos_Blocked(engine::Vec2Int pos, LevelMap& map,
                                                     const RoomLayoutPicker& picker);
    // The room's exits without the one pointing at the cell.
    static std::vector<engine::Vec2Int> GetChangedExits(const Room& owner, engine::Vec2Int overflowPos);
    // The room's exits with one added towards the cell; false (and no exits) when it already points there.
    static bool GetChangedExits_Blocked(const Room& owner, engine::Vec2Int overflowPos,
                                        std::vector<engine::Vec2Int>& exits);
    static std::vector<Room*> GetAllNeighbours(const LevelMap& map, engine::Vec2Int pos);
};

}  // namespace game
