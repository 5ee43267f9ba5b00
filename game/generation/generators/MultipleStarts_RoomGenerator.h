// A growth strategy with up to four start rooms near the corners: each start grows its own branch, with its
// own boss and special rooms, and one secret-room pass follows for the whole board.
#pragma once

#include "engine/core/Assets.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/RoomGrowth.h"

namespace game {

class RoomType;
class Room;
class Room_Figure;

class MultipleStarts_RoomGenerator : public LevelGenerator {
public:
    int CountOfStarts = 2;
    std::vector<engine::Vec2Int> startPositions;  // the corners of the latest attempt, placed or not
    int multDistnceFromBorder = 3;                // the corners lie at the start cell divided by this
    engine::AssetRef<const RoomType> Entrance;
    engine::AssetRef<const Room_Figure> starRoom;
    bool CancelGenerationIfNotEnoughSpecialRoomSpace = false;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    bool GenerateLevel(LevelMap& levelMap, const LevelGeneratorParams* data,
                       const MinorGenerationParams& changedParams,
                       SecretRoomGenerator* secretRoomGenerator) override;
    std::vector<engine::Vec2Int> GetStartRooms() const override { return startPositions; }

    // Grows the branch of one start room until it holds the attempt's room count.
    bool GrowBranchGeneration(LevelMap& levelMap, const LevelGeneratorParams& data,
                              const MinorGenerationParams& params, Room& start);

private:
    RoomGrowth::Storage growthStorage_;  // the branches' growth buffers, kept from attempt to attempt
};

}  // namespace game
