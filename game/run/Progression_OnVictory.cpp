// The victory step.
#include "game/run/Progression_OnVictory.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/GameOverScreenController.h"
#include "game/run/GameProgressionController.h"
#include "game/run/OneTimeListener.h"
#include "game/run/RunHud.h"
#include "game/run/StatisticsController.h"

namespace game {

// Fills the victory screen with the run's statistics and then raises OnRunCompleted, either at
// once or when the transition has ended, depending on needTransition.
void Progression_OnVictory::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    auto complete = [](GameProgressionController& p) {
        const StatisticsController* statistics = StatisticsController::Instance;
        // A missing screen or missing statistics skips just the filling; the run is still
        // completed. The filling comes first, so listeners of OnRunCompleted find the screen
        // ready.
        if (GameOverScreenController* screen = RunHud::VictoryScreen(p.world()); screen && statistics)
            screen->SetUp(*statistics);
        p.OnRunCompleted.Invoke(p);
    };
    // Without a transition the run is completed at once.
    if (needTransition)
        AddOneTimeListener(progression.transitionEnded, progression, complete);
    else
        complete(progression);
}

ENGINE_ASSET(Progression_OnVictory);

}  // namespace game
