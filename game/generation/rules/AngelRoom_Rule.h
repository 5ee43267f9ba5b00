// The placement rule of the angel room: a free cell on the border of a rectangle spanned by a boss room and a
// sacrifice room, behind exactly one door of an ordinary room.
#pragma once

#include <vector>

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class AngelRoom_Rule : public SecretRoomGenerationRule {
public:
    engine::AssetRef<const RoomType> BossRoomType;
    engine::AssetRef<const RoomType> SacrificeRoomType;

    void Read(engine::FieldReader& r) override;
    // The map needs a boss room and a sacrifice room.
    bool CanTryGenerate(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate) override;
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;

    // Whether the cell lies on the border of a rectangle with a cell of sp_1 and one of sp_2 as corners.
    static bool IsPosIntercetcsSpecial(Vec2Int p, const std::vector<Vec2Int>& sp_1,
                                       const std::vector<Vec2Int>& sp_2);

protected:
    // Scores the room's free door cells on a rectangle's border: a cell behind exactly one door of an
    // ordinary room scores 0; every further door, and any secret room's, lowers it.
    virtual void ScoreBorderDoors(RuleCostMap& costMap, const LevelMap& map, const DoorCells::RoomCells& room,
                                  const std::vector<Vec2Int>& sp_1, const std::vector<Vec2Int>& sp_2) const;
    // The placed room's shape: the layout catalogue's against its neighbour.
    virtual Shape PlacedShape() const { return Shape::againstNeighbour; }
};

}  // namespace game
