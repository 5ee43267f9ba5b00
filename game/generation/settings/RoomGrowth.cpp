// Queue growth of ordinary rooms, dead ends and special rooms.
#include "game/generation/settings/RoomGrowth.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/random/GameRandom.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/generation/settings/RoomLayoutPicker.h"
#include "game/map/LevelMap.h"
#include "game/map/LevelMath.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

using engine::Vec2Int;
using RandomType = GameRandom::RandomType;

RoomGrowth::RoomGrowth(LevelMap& map, const LevelGeneratorParams& data, const MinorGenerationParams& params,
                       Settings settings, Storage& storage)
    : roomQueue(storage.roomQueue),
      deadEndRooms(storage.deadEndRooms),
      maxRoomCount(params.maxRoomsCount),
      giveUpRandomlyChance(params.giveUpRandomlyChance),
      exits_(storage.exits),
      map_(map),
      cells_(map),
      giveUp_(giveUpRandomlyChance),
      data_(data),
      params_(params),
      settings_(std::move(settings)) {
    roomQueue.clear();
    deadEndRooms.clear();
}

void RoomGrowth::CheckAddRoom(Room& room) {
    // The exits in shuffled order, as Room_Figure::GetRoomExitsOfTileRandomized gives them, in a buffer that
    // is reused from room to room. The shuffle and the give-up draws are made straight on the stream's state;
    // the shape picks of AddRandomRoom draw from the same stream through GameRandom, which adds no stream.
    engine::RandomState& levelGen = GameRandom::Streams().State(RandomType::levelGen);
    exits_ = room.Figure->RoomExits;
    LevelMath::ShuffleArray(exits_, levelGen);
    bool addedAny = false;
    for (Vec2Int d : exits_) {
        const Vec2Int target = room.position + d;
        if (curentRoomCount >= maxRoomCount) break;
        if (!cells_.IsInRange(target)) continue;
        const Room* there = cells_.GetRoom_Unsafe(target);
        if (there && there != &room) continue;
        if (giveUp_.Draw(levelGen)) continue;  // r <= giveUpRandomlyChance for r drawn in [0, 1]
        if (cells_.GetNeighbourCount(nullptr, target) > 1) continue;  // it would touch two rooms
        Room* added = AddRandomRoom(target, room, d);
        if (shapeError) return;
        if (added) {
            roomQueue.push_back(added);
            curentRoomCount += added->Figure->isLarge ? 2 : 1;
            addedAny = true;
        }
    }
    roomQueue.pop_front();
    // A room that added nothing and touches at most one room is a dead end. Its neighbours are counted only
    // now: a room that added nothing has left the map as it was when the call began.
    if (!addedAny && !room.Figure->isLarge && cells_.GetNeighbourCount(&room, room.position) < 2)
        deadEndRooms.push_back(&room);
}

Room* RoomGrowth::AddRandomRoom(Vec2Int globalPos, Room& owner, Vec2Int direction) {
    int distance = owner.distance + 1;
    if (owner.Figure->isLarge) {
        const char* error = nullptr;
        const int through = CalculateDistance(map_, owner, direction, &error);
        if (through < 0) {
            engine::Log::Error(error);
            shapeError = true;
            return nullptr;
        }
        distance = owner.distance + through;
    }
    RoomLayoutPicker& picker = *data_.RoomLayoutPicker;
    Room candidate(picker.GetRandomLayout(owner.type, *owner.Figure, direction, true), distance);
    if (map_.CanFitRoom(&candidate, globalPos)) {
        int doorsOntoRooms = 0;
        for (Vec2Int e : candidate.Figure->RoomExits)
            if (cells_.GetRoom(globalPos + e)) ++doorsOntoRooms;
        if (doorsOntoRooms >= 2) return nullptr;  // it would join two rooms
    } else {
        candidate = Room(picker.GetRandomLayout(owner.type, *owner.Figure, direction, false), distance);
        if (!map_.CanFitRoom(&candidate, globalPos)) return nullptr;
    }
    std::shared_ptr<Room> placed = map_.NewRoom(candidate.Figure, candidate.distance);
    Room* raw = placed.get();
    return map_.PlaceRoom(std::move(placed), globalPos, owner.position) ? raw : nullptr;
}

int RoomGrowth::CalculateDistance(const LevelMap& map, const Room& owner, Vec2Int exit_2_pos,
                                  const char** error) {
    const Room_Figure& figure = *owner.Figure;
    const Room* parent = map.GetRoom(owner.parent);
    Vec2Int entry;
    if (!parent) {
        const SmallList<Vec2Int, 4> atAnchor = figure.GetRoomExitsOfTile({0, 0});
        if (atAnchor.empty()) {
            if (error) *error = "cant find rooms connected to origin point";
            return -1;
        }
        entry = atAnchor.front();
    } else if (parent->Figure->isLarge) {
        bool found = false;
        for (Vec2Int e : figure.RoomExits) {
            if (parent->Figure->IsRoomContainsPos(owner.position - parent->position + e)) {
                entry = e;
                found = true;
            }
        }
        if (!found) {
            if (error) *error = "cant find connecting rooms (2 large rooms)";
            return -1;
        }
    } else {
        entry = parent->position - owner.position;
    }
    return figure.GetDistance_FromLocal(entry, exit_2_pos);
}

void RoomGrowth::RequeueCurrentPass() {
    // Every dead end so far is a room of this pass (the growth only queues the pass's start room and the
    // rooms it places), so all of them leave the dead ends.
    deadEndRooms.clear();
    roomQueue.insert(roomQueue.end(), map_.curentGenRooms.begin(), map_.curentGenRooms.end());
}

bool RoomGrowth::CloseGrowth(const Room* startRoom) {
    while (!roomQueue.empty()) {
        Room* room = roomQueue.front();
        roomQueue.pop_front();
        if (map_.GetNeighbourCount(room, room->position) == 1 && !room->Figure->isLarge)
            deadEndRooms.push_back(room);
    }
    std::erase(deadEndRooms, startRoom);
    return static_cast<int>(deadEndRooms.size()) >= params_.minDeadEndsCount;
}

void RoomGrowth::FitSpecialShape(Room& room) {
    if (!room.type->HasSpecialFigure) return;
    if (const Room* neighbour = map_.FindFirstNeighbour(room))
        room.Figure = data_.RoomLayoutPicker->GetRandomLayout(room.type, *neighbour->Figure,
                                                              neighbour->position, room.position, false);
}

namespace {

using Containers = std::vector<LevelGeneratorParams::RoomTypeContainer>;

// The kinds of the containers, each repeated by its count (as LevelGeneratorParams::GetAllTypes lists them),
// handed to f until it returns false; without making the list, as this runs every attempt.
template <class F>
void ForEachKind(const Containers& containers, F&& f) {
    for (const auto& c : containers)
        for (int i = 0; i < c.count; ++i)
            if (!f(c.RoomType.Get())) return;
}

size_t KindCount(const Containers& containers) {
    size_t n = 0;
    for (const auto& c : containers) n += static_cast<size_t>(std::max(c.count, 0));
    return n;
}

// Nearest first, rooms of equal distance in the order they came (a stable sort that needs no buffer).
void SortByDistance(std::vector<Room*>& rooms) {
    for (size_t i = 1; i < rooms.size(); ++i) {
        Room* room = rooms[i];
        size_t j = i;
        for (; j > 0 && room->distance < rooms[j - 1]->distance; --j) rooms[j] = rooms[j - 1];
        rooms[j] = room;
    }
}

}  // namespace

bool RoomGrowth::AddSpecialRooms() {
    SortByDistance(deadEndRooms);
    if (settings_.CancelGenerationIfNotEnoughSpecialRoomSpace &&
        deadEndRooms.size() < KindCount(data_.bossRooms) + KindCount(data_.specailRoomTypes)) {
        engine::Log::Info("DeadEnd count less than needed");
        return false;
    }
    ForEachKind(data_.bossRooms, [&](const RoomType* kind) {
        if (deadEndRooms.empty()) return false;
        Room& room = *deadEndRooms.back();  // the farthest
        room.type = kind;
        room.Figure = settings_.starRoom;
        FitSpecialShape(room);
        deadEndRooms.pop_back();
        return true;
    });
    ForEachKind(data_.specailRoomTypes, [&](const RoomType* kind) {
        if (deadEndRooms.empty()) return false;
        const int index = GameRandom::Range(RandomType::levelGen, 0, static_cast<int>(deadEndRooms.size()));
        Room& room = *deadEndRooms[index];
        room.type = kind;
        room.Figure = data_.RoomLayoutPicker->emptyLayout.Room_Figure.Get();
        FitSpecialShape(room);
        deadEndRooms.erase(deadEndRooms.begin() + index);
        return true;
    });
    return true;
}

}  // namespace game
