// The placement rule of the red secret room: a free cell beside many door cells of ordinary rooms.
#pragma once

#include <unordered_map>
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
    // room, each once a cell of the room), in the order first met. They depend on the shape alone, so the
    // list made for a shape serves every later room of that shape.
    const std::vector<Vec2Int>& CountedOffsets(const Room_Figure& figure);

    // A shape's offsets and what they were made from: a shape met again at the same address is checked
    // against it, so a shape made anew where an old one was gets its own list.
    struct ShapeOffsets {
        bool isLarge = false;
        std::vector<Vec2Int> exits, tiles;
        std::vector<Vec2Int> offsets;
    };
    std::unordered_map<const Room_Figure*, ShapeOffsets> shapes_;
};

}  // namespace game
