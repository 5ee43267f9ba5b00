// SaveData: the base of every profile record and of every part of the run save.
#pragma once

#include "game/foundation/records/RecordArchive.h"

namespace game {

class SaveData : public Serializable {
public:
    // Set when a holder takes the record from the loaded profile; false in a new record.
    bool isLoadedFromDisk = false;
    // Set with isLoadedFromDisk; cleared by the record's next save (a continued run reads it).
    bool isGameJustLoaded = false;

    std::string_view TypeName() const override { return "SaveData"; }
    void Serialize(RecordArchive& a) override {
        a.Value(isLoadedFromDisk);
        a.Value(isGameJustLoaded);
    }
    bool operator==(const SaveData&) const = default;
};

}  // namespace game
