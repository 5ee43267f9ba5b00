// The victory step.
#include "game/run/endofrun/Progression_OnVictory.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/RunHud.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"

namespace game {

// Ends a won run: fills the victory screen and raises OnRunCompleted, at once or when the
// transition has ended. The screen comes first, so it shows the figures as they stand before the
// event's handlers run. A missing screen or missing statistics skips the window but not the
// completion.
void Progression_OnVictory::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    // Captures nothing and receives the progression as a parameter, so it can still run after
    // DoAction has returned.
    auto complete = [](GameProgressionController& p) {
        const StatisticsController* statistics = StatisticsController::Instance;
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
