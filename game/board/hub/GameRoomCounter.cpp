// The secret-room counters and the victory test.
#include "game/board/hub/GameRoomCounter.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/map/LevelMap.h"
#include "game/map/RoomType.h"

namespace game {

// Counts found secret rooms per kind and raises onVictory when an uncovering completes all
// counters. SetUp builds the counters from the map; afterwards the unlock controller's events
// reach OnRoomUnlocked and OnRoomLocked, which let CounterOf decide whether the room belongs to
// this level. Save and Load pass the counter objects themselves, so a snapshot and the board share
// them.
void GameRoomCounter::Read(engine::FieldReader& r) {
    r.Field("GameMapRoomUnlockController", GameMapRoomUnlockController);
}

void GameRoomCounter::Awake() {
    if (!GameMapRoomUnlockController)
        GameMapRoomUnlockController = GetComponent<game::GameMapRoomUnlockController>();
    // Subscribed when the counter is created, so it counts before every listener added when components start
    // or when item effects are added.
    if (auto* unlock = GameMapRoomUnlockController.Get()) {
        unlock->roomUnlocked.Add(*this, [this](Room& room) { OnRoomUnlocked(room); });
        unlock->roomLocked.Add(*this, [this](Room& room) { OnRoomLocked(room); });
    }
}

void GameRoomCounter::SetUp(const LevelMap& levelMap) {
    // Drops this component's hold on the old counters; a snapshot that shares them keeps them
    // unchanged.
    roomCounters.clear();
    auto* unlock = GameMapRoomUnlockController.Get();
    for (const std::shared_ptr<Room>& room : levelMap.rooms)
        if (room->IsSecret())
            AddNewRoomToCount(room->type, unlock && unlock->IsUnlocked(*room), room.get());
    onCounterChanged.Invoke();
}

void GameRoomCounter::AddNewRoomToCount(const RoomType* roomType, bool isUnlocked, const Room* room) {
    if (!roomType || !roomType->isSecretRoom) return;
    RoomCounter* counter = GetRoomCounter(roomType);
    if (!counter) {
        roomCounters.push_back(std::make_shared<RoomCounter>());
        counter = roomCounters.back().get();
        counter->type = roomType;
    }
    ++counter->maxCount;
    if (isUnlocked) ++counter->unlockedCount;
    if (room)
        counter->rooms.push_back(room);
    else if (!isUnlocked)
        ++counter->openCounts;
}

bool GameRoomCounter::RoomCounter::Counts(const Room& room) const {
    return std::find(rooms.begin(), rooms.end(), &room) != rooms.end();
}

GameRoomCounter::RoomCounter* GameRoomCounter::CounterOf(const Room& room, bool unlocking,
                                                         const char* wrongRoomMessage) const {
    RoomCounter* counter = GetRoomCounter(room.type);
    // Claiming an open count lists the room and leaves maxCount alone: with maxCount 1 and
    // openCounts 1, the first unlisted room uncovered brings openCounts to 0, and the next one is
    // refused. Covering a room never claims a count.
    if (counter && !counter->Counts(room) && unlocking && counter->HasOpenCount()) {
        counter->rooms.push_back(&room);
        --counter->openCounts;
    }
    if (!counter || !counter->Counts(room)) {
        engine::Log::Error(wrongRoomMessage);
        return nullptr;
    }
    return counter;
}

void GameRoomCounter::OnRoomUnlocked(Room& room) {
    if (!room.IsSecret()) return;
    RoomCounter* counter = CounterOf(room, true, "Trying to unlock WRONG room");
    if (!counter) return;  // a room of another map changes nothing and never wins this level
    ++counter->unlockedCount;
    // Listeners get the new count before a possible onVictory.
    onCounterChanged.Invoke();
    CheckPlayerVictory();
}

void GameRoomCounter::OnRoomLocked(Room& room) {
    if (!room.IsSecret()) return;
    RoomCounter* counter = CounterOf(room, false, "Trying to lock WRONG room");
    if (!counter) return;
    --counter->unlockedCount;
    if (counter->unlockedCount < 0) engine::Log::Error("Room counter is negative");
    onCounterChanged.Invoke();
}

void GameRoomCounter::CheckPlayerVictory() {
    // Reached after a counted room was uncovered, so a level without counters raises no onVictory,
    // although the test below is true for an empty list.
    if (!IsCurentlyVinctory()) return;
    engine::Log::Info("VICTORY");
    onVictory.Invoke();
}

GameRoomCounter::RoomCounter* GameRoomCounter::GetRoomCounter(const Room* room) const {
    return room && room->type ? GetRoomCounter(room->type) : nullptr;
}

GameRoomCounter::RoomCounter* GameRoomCounter::GetRoomCounter(const RoomType* type) const {
    if (!type) return nullptr;
    for (const auto& counter : roomCounters)
        if (counter->type == type) return counter.get();
    return nullptr;
}

bool GameRoomCounter::IsCurentlyVinctory() const {
    return std::all_of(roomCounters.begin(), roomCounters.end(),
                       [](const auto& c) { return c->IsComplete(); });
}

void GameRoomCounter::Save(SaveData& data) const {
    data.roomCounters = roomCounters;
    data.hasCounters = true;
}

bool GameRoomCounter::Load(const SaveData& data) {
    // hasCounters tells a saved board with no counters from a snapshot that was never filled.
    if (!data.hasCounters) return false;
    roomCounters = data.roomCounters;
    // Loading raises this event alone, with no onCounterChanged and no victory test, so showing a
    // completed board does not win it again.
    onCountersLoaded.Invoke();
    return true;
}

ENGINE_COMPONENT(GameRoomCounter);

}  // namespace game
