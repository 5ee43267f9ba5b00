// The unlock counter of the developer's list window.
#include "game/tools/diagnostics/DebugUnlockAndAchievementCounter.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"

namespace game {

// Fills two text labels with the sizes of the unlocked item and achievement collections. Start
// reads the sizes once, so later unlocks do not change the labels by themselves.
void DebugUnlockAndAchievementCounter::Read(engine::FieldReader& r) {
    r.Field("items", items);
    r.Field("achievements", achievements);
    r.Field("unlocks", unlocks);
    r.Field("registry", registry);
}

void DebugUnlockAndAchievementCounter::Start() {
    // Each label is written only if both it and its source are set, so one pair can work without
    // the other.
    if (items && unlocks)
        items->SetText("Items unlocked:" + std::to_string(unlocks->UnlockedItems.size()));
    if (achievements && registry)
        achievements->SetText("Achievements unlocked:" + std::to_string(registry->unlockedAchivements.size()));
}

ENGINE_COMPONENT(DebugUnlockAndAchievementCounter);

}  // namespace game
