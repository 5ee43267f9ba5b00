// The placement rule of the error room: it puts the room on one of a set of equally good cells (behind
// exactly one door of a room of an ordinary kind) and hands that set, as the room's cycle, to the error
// room's controller, which it creates from its template when the level has none yet.
#pragma once

#include "engine/core/Template.h"
#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class ErrorRoom_SpawnRule : public SecretRoomGenerationRule {
public:
    engine::TemplateRef prefab;  // the template of the ErrorRoomController

    void Read(engine::FieldReader& r) override;
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
};

}  // namespace game
