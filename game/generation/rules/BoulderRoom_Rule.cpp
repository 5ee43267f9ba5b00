// The tunnel search of the boulder room.
#include "game/generation/rules/BoulderRoom_Rule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/Array2D.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

namespace {
// Keeps the order in which values were first met. The linear search is meant for short lists.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

// Reused tunnels keep the capacity of their lists, but must be reset to the state of a new one.
// Tunnels are held by pointer, so the raw pointers in the grid and in `subTunnels` stay valid
// while `allTunnels` grows.
BoulderRoom_Rule::Tunnel* BoulderRoom_Rule::NewTunnel() {
    if (spareTunnels_.empty()) {
        allTunnels.push_back(std::make_unique<Tunnel>());
    } else {
        allTunnels.push_back(std::move(spareTunnels_.back()));
        spareTunnels_.pop_back();
        Tunnel& t = *allTunnels.back();
        t.Length = 1;
        t.subTunnels.clear();
        t.endPositions.clear();
    }
    return allTunnels.back().get();
}

const RuleCostMap& BoulderRoom_Rule::GetCostMap(const LevelMap& levelMap) {
    // A board of another size gets a fresh grid, and the touched cells are dropped because they
    // may lie outside it.
    if (grid_.width() != levelMap.LevelX || grid_.height() != levelMap.LevelY) {
        grid_ = Array2D<SearchCell>(levelMap.LevelX, levelMap.LevelY);
        touched_.clear();
    }
    // The search starts on a clean grid: the cells the last one wrote are cleared.
    for (Vec2Int c : touched_) grid_[c] = {};
    touched_.clear();
    Array2D<SearchCell>& grid = grid_;
    std::vector<Vec2Int>& stack = stack_;
    RuleCostMap& costMap = NewScores(levelMap);
    // Only now may the old tunnels be recycled: the grid cells that pointed to them have just been
    // cleared.
    for (auto& tunnel : allTunnels) spareTunnels_.push_back(std::move(tunnel));
    allTunnels.clear();

    for (const auto& room : levelMap.rooms) {
        for (Vec2Int b : room->Figure->BlockedExits) {
            const Vec2Int c = room->position + b;
            if (levelMap.IsInRange(c)) costMap.AddValue(c, -1000);
        }
    }

    // Follows the run of one direction from a cell: regular rooms join it, free cells end it, and a run of
    // the same direction met on the way is recorded on both sides.
    auto follow = [&](Vec2Int c, Tunnel* SearchCell::*direction, Vec2Int step) {
        // A cell reached along one direction has no run in the other yet, so it opens one here.
        // This write needs no entry in `touched_`, as the cell was entered when it was pushed.
        Tunnel*& own = grid[c].*direction;
        if (!own) own = NewTunnel();
        for (Vec2Int m : {c + step, c - step}) {
            if (!levelMap.IsInRange(m)) continue;
            if (levelMap.HasRoomRegular_Unsafe(m)) {
                Tunnel*& other = grid[m].*direction;
                if (!other) {
                    other = own;
                    ++own->Length;
                    stack.push_back(m);
                    touched_.push_back(m);
                } else if (other != own) {
                    AddOnce(own->subTunnels, other);
                    AddOnce(other->subTunnels, own);
                }
            } else if (!levelMap.HasRoom_Unsafe(m)) {
                AddOnce(own->endPositions, m);
            }
        }
    };

    for (Vec2Int s : levelMap.startRooms) {
        if (!levelMap.HasRoom(s)) {
            engine::Log::Error("Found non existing starting point");
            continue;
        }
        grid[s].vertical = NewTunnel();
        grid[s].horizontal = NewTunnel();
        touched_.push_back(s);
        // `assign` also drops cells left over when the previous start hit the pop limit.
        stack.assign(1, s);
        for (int popped = 0; !stack.empty(); ++popped) {
            if (popped == kMaxPopsPerStart) {
                engine::Log::Error("Endless Boulder Loop");
                break;
            }
            const Vec2Int c = stack.back();
            stack.pop_back();
            follow(c, &SearchCell::vertical, {0, 1});
            follow(c, &SearchCell::horizontal, {1, 0});
        }
    }

    for (const auto& tunnel : allTunnels) {
        int length = tunnel->Length;
        // Only runs touching directly are added, not the ones beyond them: a run of 4 touching a
        // run of 2 scores its ends 6.
        for (const Tunnel* sub : tunnel->subTunnels) length += sub->Length;
        for (Vec2Int e : tunnel->endPositions) {
            const float score = costMap.GetValue(e);
            // Wall cells are negative and stay ruled out. A cell ending several runs keeps the
            // largest length.
            if (score >= 0 && score < static_cast<float>(length))
                costMap.SetValue(e, static_cast<float>(length));
        }
    }
    return costMap;
}

bool BoulderRoom_Rule::PlaceRooms(LevelMap& map, const DoorCells&, const LevelGeneratorParams& data,
                                  int countToGenerate, bool useLimiter) {
    // The returned reference can be ignored, since the search leaves its scores in `costMap`,
    // which is read next.
    GetCostMap(map);
    return PlaceByScores(map, data, costMap, countToGenerate, useLimiter, Shape::startRoom);
}

ENGINE_ASSET(BoulderRoom_Rule);

}  // namespace game
