// Placing the error room and registering its cycle.
#include "game/generation/rules/ErrorRoom_SpawnRule.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/generation/settings/GenerationContext.h"
#include "game/generation/settings/GenerationLimiter.h"
#include "game/generation/settings/IErrorRoomRegistry.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

namespace {

// The registered controller, or one made from the template in the world generation runs in.
IErrorRoomRegistry* FindOrCreateController(const engine::TemplateRef& prefab) {
    // Returns null when there is no controller and none can be made. The caller then keeps the
    // room it placed but registers no cycle for it.
    if (IErrorRoomRegistry::Registered) return IErrorRoomRegistry::Registered;
    engine::Log::Info("Instatiating ErrorRoomController!!");
    engine::World* world = GenerationContext::CurrentWorld();
    if (!world || !prefab) {
        engine::Log::Error("The error room's controller cannot be created: no world or no template");
        return nullptr;
    }
    return world->Instantiate<IErrorRoomRegistry>(*prefab);
}

}  // namespace

void ErrorRoom_SpawnRule::Read(engine::FieldReader& r) {
    SecretRoomGenerationRule::Read(r);
    r.Required("prefab", prefab);
}

// The limiter flag is ignored: the limiter is not asked for consent, only told at the end which
// cells were used.
bool ErrorRoom_SpawnRule::PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                                     int countToGenerate, bool) {
    NewScores(map);
    for (const DoorCells::RoomCells& room : doors.Rooms()) {
        const bool ordinaryKind = room.room->type && !room.room->IsSecret();
        // The first door sets the score and each further one takes 100 away. One ordinary door
        // gives 10, two give 10 - 100 = -90, and a secret room's door or a wall also pulls the
        // cell below zero, so only cells with exactly one ordinary door reach 10.
        ForFreeCells(map, room.exits,
                     [&](Vec2Int c, Vec2Int) { costMap.AddOrSet(c, -100, ordinaryKind ? 10.0f : -100.0f); });
        ForFreeCells(map, room.blocked, [&](Vec2Int c, Vec2Int) { costMap.AddValue(c, -100); });
    }
    costMap.ReSort();
    if (!costMap.CanGetMax()) return false;
    const std::vector<Vec2Int> roomPositions = costMap.GetAllMax();
    engine::Log::Info("Error room positions count: " + std::to_string(roomPositions.size()));
    const int cells = static_cast<int>(roomPositions.size());
    // The cycle needs at least three cells and one more than there are rooms: three cells take two
    // rooms but not three. This also keeps `roomPositions[i]` within the list below.
    if (cells <= 2 || countToGenerate >= cells) return false;

    // Each error room starts on a cell of its own.
    for (int i = 0; i < countToGenerate; ++i) {
        auto room = map.NewRoom(startRoom.Get(), 0, SecretRoomType.Get());
        if (map.IsInRange(roomPositions[i])) map.PlaceRoom(room, roomPositions[i], roomPositions[i]);
        // Every room gets the whole list of cells as its cycle, not just the cell it starts on.
        if (IErrorRoomRegistry* controller = FindOrCreateController(prefab))
            controller->AddErrorRoom(room, roomPositions);
    }
    // All cells of the cycle are subtracted, including those where no room stands yet.
    if (GenerationLimiter* limiter = data.GenerationLimiter.Get())
        limiter->limiterOverflowData.SubtractPositions(roomPositions);
    return true;
}

ENGINE_ASSET(ErrorRoom_SpawnRule);

}  // namespace game
