// The placement rule of the red secret room: a free cell beside many door cells of ordinary rooms.
#pragma once

#include <span>
#include <vector>

#include "game/generation/settings/SecretRoomGenerationRule.h"

namespace game {

class Red_SecretRoom_Rule : public SecretRoomGenerationRule {
public:
    int minAdjasentPositions = 0;  // the lowest score accepted

    void Read(engine::FieldReader& r) override;
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;

private:
    // The offsets from a room's anchor of the cells it counts: the sides of its exits, each once (in a large
    // room, each once a cell of the room), in the order first met. Rooms of one shape share the list, made
    // once a call.
    std::span<const Vec2Int> CountedOffsets(const Room_Figure& figure);

    struct ShapeOffsets {
        const Room_Figure* figure;
        size_t begin, count;  // its offsets in offsets_
    };
    std::vector<ShapeOffsets> shapes_;  // this call's shapes; the storage serves every call
    std::vector<Vec2Int> offsets_;      // their offsets
};

}  // namespace game
