// Starting and continuing a run from the main menu: the choice goes into the challenge registry, the loading
// screen shows and the level scene loads, where the run is built from the registry.
//
// A new run checks its choice first (a campaign, or a challenge with its own campaign or else the chosen one,
// a registry and a scene loader); only then is the saved run deleted (a new run always replaces it) and, when there was one, the
// win streak broken. A choice that cannot start changes nothing.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class CompainLevelsData_SO;
class MainMenuUIController;
class SceneLoader;

struct RunStartChoice {
    ChallengeRunController* registry = nullptr;
    ChallengeRunData* challenge = nullptr;     // none: a campaign run
    CompainLevelsData_SO* campaign = nullptr;  // a challenge with a campaign of its own plays that one
    MainMenuUIController* menu = nullptr;      // the scene's when none
    SceneLoader* loader = nullptr;
};

// A new run; false (with the error logged) when the choice cannot start.
bool StartNewRun(engine::World& world, RunStartChoice choice);
// The saved run goes on: the save and the win streak stay as they are.
bool ContinueRun(RunStartChoice choice);

}  // namespace game
