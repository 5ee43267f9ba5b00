// The profile container's named entries.
#include "game/foundation/profile/GameFullaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/records/RecordTypes.h"

namespace game {

// Keeps the profile's records in one named list, and on a root read sets refused entries aside
// with their reasons.
[[maybe_unused]] static const bool registered = RecordTypes::Register<GameFullaveData>();

void GameFullaveData::Serialize(RecordArchive& a) {
    // Only the profile itself, the stream's root, passes over refused entries; a container nested in a record
    // is refused whole like any other field.
    if (!a.readingRoot()) return a.Value(componentDatas);
    componentDatas.clear();
    refusedRecords.clear();
    std::uint32_t count = 0;
    a.Count(count);
    for (std::uint32_t i = 0; i < count && a.ok(); ++i) {
        ComponentSavedata entry;
        a.Value(entry.name);
        std::string problem;
        entry.data = a.ReadRecordOrSkip(problem);
        if (!a.ok()) return;
        if (problem.empty()) componentDatas.push_back(std::move(entry));
        else refusedRecords.push_back({std::move(entry.name), std::move(problem)});
    }
}

void GameFullaveData::Add(ComponentSavedata entry) {
    AddNamedRecord(componentDatas, std::move(entry));
}

void GameFullaveData::Remove(const std::string& name) {
    auto last = std::find_if(componentDatas.rbegin(), componentDatas.rend(),
                             [&](const ComponentSavedata& e) { return e.name == name; });
    // base() points one past a reverse iterator's element, hence the next(): with a match at index
    // 1, last.base() is index 2 and next(last).base() is index 1.
    if (last != componentDatas.rend()) componentDatas.erase(std::next(last).base());
    engine::Log::Info("Deleting: " + name);
}

void GameFullaveData::Remove(const ComponentSavedata* entry) {
    // The name is copied because the entry may sit in componentDatas, where the erase would change
    // it before the log line uses it.
    if (entry) Remove(std::string(entry->name));
}

const ComponentSavedata* GameFullaveData::Find(std::string_view name) const {
    for (auto& e : componentDatas)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace game
