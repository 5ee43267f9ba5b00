// The base of every secret-room placement rule. A rule scores candidate cells in a RuleCostMap, sorts it,
// asks the level's limiter when told to, and places its rooms on best cells, drawing among ties from the
// level-generation stream.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "game/generation/settings/DoorCells.h"
#include "game/generation/settings/RuleCostMap.h"
#include "game/map/LevelMap.h"

namespace game {

class LevelGeneratorParams;
class Room_Figure;
class RoomType;

class SecretRoomGenerationRule : public engine::DataAsset {
public:
    using RuleCostMap = game::RuleCostMap;

    engine::AssetRef<Room_Figure> startRoom;          // the shape of every room the rule places
    engine::AssetRef<const RoomType> SecretRoomType;  // the kind of every room the rule places
    RuleCostMap costMap;  // the latest call's scores; its storage serves the next call

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // Whether the rule applies to this map at all; false skips the kind without failing.
    virtual bool CanTryGenerate(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate);
    // Places `countToGenerate` rooms; false when it could not.
    bool GenerateRooms(LevelMap& map, const LevelGeneratorParams& data, int countToGenerate,
                       bool useLimiter) {
        return PlaceRooms(map, DoorCells(map), data, countToGenerate, useLimiter);
    }
    // The same, scoring `doors`: the map's door cells, brought up to date by the caller (a caller that asks
    // several rules in turn keeps one list for all of them).
    virtual bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                            int countToGenerate, bool useLimiter);

    static bool LevelHasRoomOfType(const LevelMap& map, const RoomType* type, int countToFind);
    static bool LevelHasRoomOfType(const LevelMap& map, int typeID, int countToFind);
    // The anchor cells of the rooms of that kind, in placement order.
    static std::vector<Vec2Int> GetRoomPositions(const LevelMap& map, const RoomType* type);

    // The rule a room kind names, or null.
    static SecretRoomGenerationRule* Of(const RoomType* type);

protected:
    // `costMap` emptied for a new call on the map.
    RuleCostMap& NewScores(const LevelMap& map, float minValue = 0);
    // How a placed room gets its shape: the rule's own, or the layout catalogue's against its first
    // neighbour.
    enum class Shape { startRoom, againstNeighbour };

    // Calls f(cell, offset) for each of the listed cells (a room's exits or blocked exits) that is free.
    template <class F>
    static void ForFreeCells(const LevelMap& map, std::span<const DoorCells::Cell> cells, F&& f) {
        for (const DoorCells::Cell& c : cells)
            if (DoorCells::IsFree(map, c)) f(c.cell, c.offset);
    }
    // The limiter's verdict on a sorted cost map; true when it is not asked or the level has none.
    static bool LimiterAccepts(const LevelGeneratorParams& data, const RoomType* kind,
                               const RuleCostMap& costMap, int countToGenerate, bool useLimiter);
    // `count` times, takes a best cell at random among ties and places a room of the rule's kind there. False
    // when no cell may be taken, or when the taken cell scores below `minScore`.
    bool PlaceOnBestCells(LevelMap& map, const LevelGeneratorParams& data, RuleCostMap& costMap, int count,
                          Shape shape, float minScore = std::numeric_limits<float>::lowest()) const;
    // The common end of a rule: sorts the scores, asks the limiter when told to, then places the rooms.
    bool PlaceByScores(LevelMap& map, const LevelGeneratorParams& data, RuleCostMap& costMap, int count,
                       bool useLimiter, Shape shape,
                       float minScore = std::numeric_limits<float>::lowest()) const;
};

}  // namespace game
