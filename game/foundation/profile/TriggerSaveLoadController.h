// TriggerSaveLoadController: the "triggers" holder, the names of the dialog triggers that fire only once.
#pragma once

#include <string>

#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class TriggerSaveLoadController : public SaveLoadComponent<TriggerSaveData> {
public:
    void SetUp(SaveLoadController&) override { saveName = "triggers"; }

    // Exact, case-sensitive.
    bool HasTrigger(const std::string& triggerName);
    // Appends the name unless it is there. Requests no write: it reaches storage with the next write.
    void AddTrigger(const std::string& triggerName);
};

}  // namespace game
