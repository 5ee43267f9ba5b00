// The secret-room counters of the level: for each secret kind on the map, how many rooms it has and how many
// were found, in order of the kind's first room in the map's placement order; and the level's victory test.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class GameMapRoomUnlockController;
class LevelMap;
class Room;
class RoomType;

class GameRoomCounter : public engine::Component {
public:
    class RoomCounter {
    public:
        const RoomType* type = nullptr;
        int maxCount = 0;       // secret rooms of the kind on the map
        int unlockedCount = 0;  // of those, found
        // The counted rooms themselves (compared, never read): only they may move the count, so an event for
        // a room of another map can never complete a counter of this one. A count added without its room is
        // open: it is taken by the first unlisted room of the kind to be uncovered, which joins the list. A
        // count added without its room but already found is no open count: it has nothing left to find.
        std::vector<const Room*> rooms;
        int openCounts = 0;  // counts added without their room and not found yet

        bool IsComplete() const { return maxCount == unlockedCount; }
        bool Counts(const Room& room) const;
        bool HasOpenCount() const { return openCounts > 0; }
    };
    // A snapshot of one board's counters (kept in memory by the boss rush): the same counter objects.
    struct SaveData {
        std::vector<std::shared_ptr<RoomCounter>> roomCounters;
        bool hasCounters = false;
    };

    engine::Ref<game::GameMapRoomUnlockController> GameMapRoomUnlockController;  // own object's when not set
    std::vector<std::shared_ptr<RoomCounter>> roomCounters;
    engine::Event<> onVictory;         // every secret room of the level was found
    engine::Event<> onCounterChanged;  // a count changed or the counters were rebuilt
    engine::Event<> onCountersLoaded;  // a snapshot's counters replaced these (the boss rush showed a board)

    void Read(engine::FieldReader& r) override;

    // Rebuilds the counters from the map's secret rooms, counting those already uncovered.
    void SetUp(const LevelMap& levelMap);
    // Counts one more room of a secret kind (a null or ordinary kind is ignored). Without the room the count
    // is open (see RoomCounter::rooms); SetUp always names the room, so its counters have no open count.
    void AddNewRoomToCount(const RoomType* roomType, bool isUnlocked, const Room* room = nullptr);

    void OnRoomUnlocked(Room& room);
    void OnRoomLocked(Room& room);

    RoomCounter* GetRoomCounter(const Room* room) const;
    RoomCounter* GetRoomCounter(const RoomType* type) const;
    bool HasRoomCounter(const RoomType* type) const { return GetRoomCounter(type) != nullptr; }
    // Every counter is complete (also when there are none).
    bool IsCurentlyVinctory() const;

    void Save(SaveData& data) const;
    bool Load(const SaveData& data);

protected:
    void Awake() override;

private:
    // The counter of a counted secret room, or null (with the error line) for any other room. An unlock
    // lets an unlisted room of the kind take an open count.
    RoomCounter* CounterOf(const Room& room, bool unlocking, const char* wrongRoomMessage) const;
    void CheckPlayerVictory();
};

}  // namespace game
