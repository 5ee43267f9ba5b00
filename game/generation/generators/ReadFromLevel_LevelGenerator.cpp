// Tutorial boards from hand-placed rooms.
#include "game/generation/generators/ReadFromLevel_LevelGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/map/GridMap.h"
#include "game/map/LevelMap.h"

namespace game {

bool ReadFromLevel_LevelGenerator::GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams*,
                                                 const MinorGenerationParams&, SecretRoomGenerator*) {
    const GenerationContext& context = GenerationContext::Current();
    const GridMap* grid = context.GetBoardGrid();
    // A missing grid is only a warning: the attempt succeeds, but the map gets no rooms and its
    // start rooms are not set.
    if (!grid) {
        engine::Log::Warning("No board grid to read the tutorial level from");
        return true;
    }
    for (const HandPlacedRoom& holder : context.GetTutorialRooms()) {
        const engine::Vec2Int cell = grid->WorldToCell(holder.worldPosition);
        // A zero parent direction marks the start room. If several rooms have one, the last in the
        // list decides.
        if (holder.parentDirection == engine::Vec2Int{0, 0}) startPos = cell;
        if (levelMap.IsInRange(cell) && holder.figure) {
            auto room = levelMap.NewRoom(holder.figure, holder.distance, holder.type);
            // The direction leads from the room to its parent, so a room at (3,4) with direction
            // (0,-1) names (3,3) as its parent cell.
            levelMap.PlaceRoom(std::move(room), cell, cell + holder.parentDirection);
        }
        // The scene object is hidden even when its room was skipped for lying off the map or
        // having no figure.
        if (holder.object) holder.object->SetActive(false);
    }
    levelMap.startRooms = {startPos};
    return true;
}

ENGINE_ASSET(ReadFromLevel_LevelGenerator);

}  // namespace game
