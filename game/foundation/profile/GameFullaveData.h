// GameFullaveData: the profile container, every record of the profile under its name.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/records/ComponentSavedata.h"

namespace game {

class GameFullaveData : public Serializable {
public:
    std::vector<ComponentSavedata> componentDatas;  // names are unique

    // Replaces every earlier entry of the same name; the new entry goes last.
    void Add(ComponentSavedata entry);
    // Removes the last entry with that name, if any, and logs "Deleting: " + name.
    void Remove(const std::string& name);
    void Remove(const ComponentSavedata* entry);
    // The first entry with that name, or null.
    const ComponentSavedata* Find(std::string_view name) const;

    std::string_view TypeName() const override { return "GameFullaveData"; }
    void Serialize(RecordArchive& a) override { a.Value(componentDatas); }
};

}  // namespace game
