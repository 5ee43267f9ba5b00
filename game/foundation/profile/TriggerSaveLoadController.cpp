// The "triggers" holder.
#include "game/foundation/profile/TriggerSaveLoadController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace game {

// Keeps names in the save data's usedTriggers list in the order they were added; AddTrigger asks
// HasTrigger first, so adding the same name twice changes nothing.
bool TriggerSaveLoadController::HasTrigger(const std::string& triggerName) {
    const auto& used = GetSaveData().usedTriggers;
    return std::find(used.begin(), used.end(), triggerName) != used.end();
}

void TriggerSaveLoadController::AddTrigger(const std::string& triggerName) {
    if (!HasTrigger(triggerName)) GetSaveData().usedTriggers.push_back(triggerName);
}

ENGINE_COMPONENT(TriggerSaveLoadController);

}  // namespace game
