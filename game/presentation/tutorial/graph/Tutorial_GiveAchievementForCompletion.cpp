// The tutorial's achievement.
#include "game/presentation/tutorial/graph/Tutorial_GiveAchievementForCompletion.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Waits for the run-completed event of the progression controller found at start, then unlocks the
// configured achievement; without that controller it never subscribes.
void Tutorial_GiveAchievementForCompletion::Read(engine::FieldReader& r) {
    r.Field("AchievementsController", AchievementsController);
    r.Field("Achievment", Achievment);
}

void Tutorial_GiveAchievementForCompletion::Start() {
    if (GameProgressionController* progression = GameProgressionController::Instance)
        progression->OnRunCompleted.Add(*this, [this](GameProgressionController&) {
            // Both assets are optional in the data, so they are tested when the event arrives. The
            // arguments for the unlock come from the achievements controller, which is why the
            // achievement alone is not enough.
            if (AchievementsController && Achievment)
                Achievment->UnlockAchivement(AchievementsController->CreateAchivementArgs());
        });
}

ENGINE_COMPONENT(Tutorial_GiveAchievementForCompletion);

}  // namespace game
