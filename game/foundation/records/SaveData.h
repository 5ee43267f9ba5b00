// SaveData: the base of every profile record and of every part of the run save.
#pragma once

#include "game/foundation/records/RecordArchive.h"

namespace game {

// The ranges of stored numbers, checked when a record is read (RecordArchive::Value with a range). Counts and
// amounts stay at or below kMaxStoredCount: no count the game keeps comes near it, and a larger one could
// overflow where the game adds to it. Keys that are only compared (the ids of room kinds, achievements,
// challenges, days and weeks) may be any number: an unknown one is dropped where it is looked up.
inline constexpr int kMaxStoredCount = 1'000'000'000;
inline constexpr int kMaxRunSteps = 100'000;     // the steps of one run; a campaign has a few dozen
inline constexpr double kMaxStoredSeconds = 1e10;  // time played: more than three hundred years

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
