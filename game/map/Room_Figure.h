// A room shape: its cells, its exits (outside cells where a neighbouring room may stand), its blocked exits
// (outside cells where none may) and, for a large shape, the walking distance between each pair of exits.
// All offsets are relative to the room's anchor cell. The catalogue check at load refuses a shape whose exits
// or exit distances disagree with its cells, so generation never meets inconsistent shape data.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/map/SmallList.h"

namespace game {

using engine::Vec2Int;

class Room_Figure : public engine::DataAsset {
public:
    class ExitDistanceData {
    public:
        Vec2Int exit1;
        Vec2Int exit2;
        int distance = 0;
        void Read(engine::FieldReader& r);
    };

    std::vector<Vec2Int> RoomTiles;
    std::vector<Vec2Int> RoomExits;
    std::vector<Vec2Int> BlockedExits;
    std::vector<ExitDistanceData> exitDistances;
    bool isLarge = false;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    // Every disagreement of the shape, one message each, naming the figure; empty when it is consistent.
    std::vector<std::string> ShapeProblems() const;

    bool IsRoomContainsPos(Vec2Int localPos) const;
    bool IsExitsContainsPos(Vec2Int localPos) const;
    // The exits next to one cell of the shape, in exit order (at most one a side).
    SmallList<Vec2Int, 4> GetRoomExitsOfTile(Vec2Int local) const;
    // Every exit in shuffled order (one cycle shuffle from the level-generation stream); the cell does not
    // narrow the set.
    std::vector<Vec2Int> GetRoomExitsOfTileRandomized(Vec2Int localPos) const;
    // 1 for a one-cell shape; for a large one the listed distance of the pair (either order), 0 when
    // unlisted.
    int GetDistance_FromLocal(Vec2Int exit1_local, Vec2Int exit2_local) const;
    // Whether a room of this shape anchored at `curentExit` (in the owner's frame) reaches a cell of the
    // owner through one of its own exits.
    bool CanConnect(const Room_Figure& owner, Vec2Int curentExit) const;
    bool CanConnect(const Room_Figure& owner, Vec2Int ownerGlobalPos, Vec2Int roomGlobalPos) const;
    // One of the shape's cells, drawn from the level-generation stream.
    Vec2Int GetRandomRoomTile() const;
};

}  // namespace game
