// ComponentSavedata: one named record of the profile container (or one named part of the run save).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/records/RecordArchive.h"

namespace game {

struct ComponentSavedata {
    std::string name;                    // the record's key
    std::shared_ptr<Serializable> data;  // the record, shared with its holder

    // Entries order by name; the lists that hold them are not kept sorted.
    int CompareTo(const ComponentSavedata& other) const { return CompareTo(other.name); }
    int CompareTo(std::string_view otherName) const { return std::string_view(name).compare(otherName); }

    void Serialize(RecordArchive& a) {
        a.Value(name);
        a.Value(data);
    }
};

// Puts a record under a name: every earlier entry of that name goes, and the new one is appended.
inline void AddNamedRecord(std::vector<ComponentSavedata>& list, ComponentSavedata entry) {
    std::erase_if(list, [&](const ComponentSavedata& e) { return e.name == entry.name; });
    list.push_back(std::move(entry));
}

}  // namespace game
