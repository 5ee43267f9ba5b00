// The growth of ordinary rooms through a queue, shared by the level generators: each queued room tries its
// exits in shuffled order, giving some up at random, and places a weighted shape from the catalogue on each
// exit it keeps; rooms that added nothing and touch one room are dead ends, where the boss and special
// rooms go. The growth state lives for one attempt.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/generation/settings/MinorGenerationParams.h"
#include "game/map/LevelMap.h"

namespace game {

class LevelGeneratorParams;
class Room;
class Room_Figure;

class RoomGrowth {
public:
    // What a generator asks of the growth.
    struct Settings {
        const Room_Figure* starRoom = nullptr;  // the start rooms' shape, also given to boss rooms
        bool CancelGenerationIfNotEnoughSpecialRoomSpace = false;
    };

    // The queue, dead ends and exit buffer of a growth. A generator keeps one and hands it to the growth of
    // every attempt, so their storage is allocated once and not again each attempt.
    struct Storage {
        std::deque<Room*> roomQueue;
        std::vector<Room*> deadEndRooms;
        std::vector<engine::Vec2Int> exits;
    };

    // A growth on `storage`, which it empties first.
    RoomGrowth(LevelMap& map, const LevelGeneratorParams& data, const MinorGenerationParams& params,
               Settings settings, Storage& storage);

    // Tries the exits of the room at the head of the queue, then takes it off the queue.
    void CheckAddRoom(Room& room);
    // Places a room grown from `owner` through its exit `direction` onto `globalPos`, or null.
    Room* AddRandomRoom(engine::Vec2Int globalPos, Room& owner, engine::Vec2Int direction);
    // When the queue has run dry: the rooms of this growth pass leave the dead ends and queue again.
    void RequeueCurrentPass();
    // Ends the growth: the rooms still queued that touch exactly one room become dead ends, the start room
    // never is one; false with fewer dead ends than the attempt asks for.
    bool CloseGrowth(const Room* startRoom);
    // Puts the boss kinds on the farthest dead ends and the special kinds on random ones; false when the
    // special rooms must all fit and do not.
    bool AddSpecialRooms();

    // The steps through a room from where it was entered to one of its exits; -1 (with `error` set to the
    // message) when the shapes do not say how the room was entered.
    static int CalculateDistance(const LevelMap& map, const Room& owner, engine::Vec2Int exit_2_pos,
                                 const char** error = nullptr);

    std::deque<Room*>& roomQueue;
    std::vector<Room*>& deadEndRooms;
    int curentRoomCount = 0;
    int maxRoomCount = 0;
    const float giveUpRandomlyChance;
    // Set when shape data turned out inconsistent; the attempt then fails.
    bool shapeError = false;

private:
    // Reshapes a boss or special room to fit its neighbour when its kind has its own shapes.
    void FitSpecialShape(Room& room);

    std::vector<engine::Vec2Int>& exits_;  // the shuffled exits of the room being grown
    LevelMap& map_;
    LevelMap::CellView cells_;  // the map's grid; its size stays the same for the whole growth
    engine::Random::AtMostChance giveUp_;  // an exit's draw that gives it up
    const LevelGeneratorParams& data_;
    const MinorGenerationParams& params_;
    Settings settings_;
};

}  // namespace game
