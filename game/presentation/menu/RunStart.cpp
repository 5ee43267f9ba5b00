// Starting and continuing runs from the menu.
#include "game/presentation/menu/RunStart.h"

#include "engine/core/Log.h"
#include "game/foundation/profile/SaveLoadController.h"
#include "game/foundation/runsave/GameLevelSaveLoadController.h"
#include "game/presentation/menu/MainMenuUIController.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/endofrun/IWinStreak.h"

namespace game {

namespace {

// Hands the choice to the registry, shows the loading screen and loads the level scene.
bool Launch(const RunStartChoice& c) {
    // Callers have checked that the registry and loader are not null; only the menu may be
    // missing, and then the run starts without a loading screen.
    if (MainMenuUIController* menu = c.menu ? c.menu : MainMenuUIController::Instance) menu->ActivateLoadingScreen();
    // The registry must hold the challenge (null for a campaign run) and the campaign before
    // LoadScene, as the level is built from them.
    c.registry->OnChallengeRunStart(c.challenge);
    c.registry->default_compain.Set(c.campaign);
    c.loader->LoadScene();
    return true;
}

bool Refuse(const char* error) {
    engine::Log::Error(error);
    return false;
}

}  // namespace

bool StartNewRun(engine::World& world, RunStartChoice c) {
    // The challenge's own campaign replaces the chosen one in this local copy, before the check
    // below.
    if (c.challenge && c.challenge->Compain) c.campaign = c.challenge->Compain.Get();  // else the chosen one
    if (!c.campaign) return Refuse(c.challenge ? "The challenge has no campaign" : "Campaign not set");
    if (!c.registry) return Refuse("No challenge registry: the run cannot start");
    if (!c.loader) return Refuse("No scene loader: the run cannot start");

    SaveLoadController* store = SaveLoadController::Instance;
    GameLevelSaveLoadController* run = nullptr;
    if (store && store->TryGetSaveLoadComponent(run)) {
        // Asked before the deletion, which would remove the evidence that a run was given up.
        if (run->HasSaveData())
            if (IWinStreak* streak = IWinStreak::Find(world)) streak->RemoveWinstreak();
        run->DeleteSaveData(*store);
    }
    return Launch(c);
}

bool ContinueRun(RunStartChoice c) {
    // Unlike StartNewRun, this does not look at the challenge's own campaign: the caller must have
    // resolved it already.
    if (!c.campaign) return Refuse(c.challenge ? "The challenge has no campaign" : "Campaign not set");
    if (!c.registry || !c.loader) return Refuse("No challenge registry or scene loader: the run cannot go on");
    return Launch(c);
}

}  // namespace game
