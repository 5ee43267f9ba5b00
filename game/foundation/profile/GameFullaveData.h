// GameFullaveData: the profile container, every record of the profile under its name.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/ComponentSavedata.h"

namespace game {

// A stored entry whose record was refused when the container was read, and why; it is left out, so its holder
// starts with a new record while every other record of the profile is kept.
struct RefusedRecord {
    std::string name;
    std::string problem;
};

class GameFullaveData : public Serializable {
public:
    std::vector<ComponentSavedata> componentDatas;  // names are unique
    std::vector<RefusedRecord> refusedRecords;      // filled by a read; never written

    // Replaces every earlier entry of the same name; the new entry goes last.
    void Add(ComponentSavedata entry);
    // Removes the last entry with that name, if any, and logs "Deleting: " + name.
    void Remove(const std::string& name);
    void Remove(const ComponentSavedata* entry);
    // The first entry with that name, or null.
    const ComponentSavedata* Find(std::string_view name) const;

    std::string_view TypeName() const override { return "GameFullaveData"; }
    // The same bytes as a list of entries; reading passes over an entry whose record is refused.
    void Serialize(RecordArchive& a) override;
};

}  // namespace game
