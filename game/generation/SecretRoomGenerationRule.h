// The base of every secret-room placement rule. A rule scores candidate cells in a RuleCostMap, sorts it,
// asks the level's limiter when told to, and places its rooms on best cells, drawing among ties from the
// level-generation stream.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/generation/RuleCostMap.h"

namespace game {

class LevelMap;
class LevelGeneratorParams;
class Room_Figure;
class RoomType;

class SecretRoomGenerationRule : public engine::DataAsset {
public:
    using RuleCostMap = game::RuleCostMap;

    engine::AssetRef<Room_Figure> startRoom;  // the shape of every room the rule places

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // Whether the rule applies to this map at all; false skips the kind without failing.
    virtual bool CanTryGenerate(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate);
    // Places `countToGenerate` rooms; false when it could not.
    virtual bool GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                               bool useLimiter);

    static bool LevelHasRoomOfType(const LevelMap& map, const RoomType* type, int countToFind);
    static bool LevelHasRoomOfType(const LevelMap& map, int typeID, int countToFind);
    // The anchor cells of the rooms of that kind, in placement order.
    static std::vector<Vec2Int> GetRoomPositions(const LevelMap& map, const RoomType* type);

    // The rule a room kind names, or null.
    static SecretRoomGenerationRule* Of(const RoomType* type);
};

}  // namespace game
