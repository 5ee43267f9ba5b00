// The placement rule of the boulder room: the free cells at the ends of straight runs of ordinary-room cells
// (tunnels) reachable from the start rooms, the longest run first.
#pragma once

#include <memory>
#include <vector>

#include "game/generation/settings/SecretRoomGenerationRule.h"
#include "game/map/Array2D.h"

namespace game {

class BoulderRoom_Rule : public SecretRoomGenerationRule {
public:
    static constexpr int kMaxPopsPerStart = 5000;

    // A straight run of ordinary-room cells in one direction.
    class Tunnel {
    public:
        int Length = 1;
        std::vector<Tunnel*> subTunnels;    // runs of the same direction that touch this one, each once
        std::vector<Vec2Int> endPositions;  // the free cells at the ends of the run, each once
    };
    // The tunnels each board cell belongs to.
    struct SearchCell {
        Tunnel* vertical = nullptr;
        Tunnel* horizontal = nullptr;
        bool isWalled = false;
    };

    // Scores its own search: the door list is not read.
    bool PlaceRooms(LevelMap& map, const DoorCells& doors, const LevelGeneratorParams& data,
                    int countToGenerate, bool useLimiter) override;
    // Every tunnel end scored by the length of its run with the runs touching it; wall cells ruled out.
    const RuleCostMap& GetCostMap(const LevelMap& levelMap);

    // Every tunnel of the latest search, in the order made.
    std::vector<std::unique_ptr<Tunnel>> allTunnels;

private:
    // A tunnel for the search: one of an earlier search's when there is one left.
    Tunnel* NewTunnel();

    std::vector<std::unique_ptr<Tunnel>> spareTunnels_;
    Array2D<SearchCell> grid_;  // the search's cells, kept from call to call
    std::vector<Vec2Int> stack_;
    std::vector<Vec2Int> touched_;  // the cells of grid_ the latest search wrote
};

}  // namespace game
