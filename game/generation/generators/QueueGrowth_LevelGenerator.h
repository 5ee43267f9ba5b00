// The default growth strategy: rooms grow outwards from one start room through a queue until the level's
// room count is reached; boss and special rooms go on the dead ends, then the secret-room generator places
// the hidden rooms.
#pragma once

#include "engine/core/Assets.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/RoomGrowth.h"

namespace game {

class RoomType;
class Room_Figure;

class QueueGrowth_LevelGenerator : public LevelGenerator {
public:
    engine::AssetRef<const Room_Figure> starRoom;  // the start room's shape, also given to boss rooms
    bool CancelGenerationIfNotEnoughSpecialRoomSpace = false;
    engine::AssetRef<const RoomType> Entrance;  // the start room's kind
    engine::Vec2Int startPosition;              // the start cell of the latest attempt

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    bool GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams* data,
                       const MinorGenerationParams& changedParams,
                       SecretRoomGenerator* secretRoomGenerator) override;
    std::vector<engine::Vec2Int> GetStartRooms() const override { return {startPosition}; }

private:
    RoomGrowth::Storage growthStorage_;  // the growth's buffers, kept from attempt to attempt
};

}  // namespace game
