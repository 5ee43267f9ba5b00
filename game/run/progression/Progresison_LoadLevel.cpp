// The level steps.
#include "game/run/progression/Progresison_LoadLevel.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/generation/driver/LevelGenerationController.h"
#include "game/generation/settings/LevelGenerator.h"
#include "game/generation/settings/LevelGeneratorParams.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/campaign/LevelData.h"
#include "game/run/level/BossRush_Timer.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"

namespace game {

// Turns a campaign level into a playable board in stages spread over the transition. DoAction
// hands the level's parameters and growth strategy to the generation at once, then leaves two
// one-time listeners: the first sets the board up at the end of the fade-in, the second draws it
// and announces the level when the transition ends. A shared flag carries the result of the setup
// from one to the other. The subclass changes only the strategy, through the virtual Generator.
LevelGenerator* Progresison_LoadLevel::Generator(const LevelData& level) const {
    return level.generatorParams ? level.generatorParams->LevelGenerator.Get() : nullptr;
}

std::string Progresison_LoadLevel::GetTransitionName(GameProgressionController& progression) {
    // Asked before the step index advances: the step about to run.
    const CompainLevelsData_SO* campaign = progression.Campaign();
    const size_t index = static_cast<size_t>(progression.actionCount);
    // With three levels, a count of 2 names the last one, while 3 or a negative count gives an
    // empty text.
    if (!campaign || progression.actionCount < 0 || index >= campaign->levels.size()) return {};
    const LevelData* level = campaign->levels[index].level.Get();
    // Takes the first localization id as the name, so the level must supply at least one.
    return level ? MainLocalizationController::GetString(level->GetLocalizationIDs().front()) : std::string();
}

void Progresison_LoadLevel::DoAction(GameProgressionController& progression,
                                     MainGameLevelMapController* main) {
    LevelData* level = progression.GetCurentLevel();
    if (!main) return;
    if (LevelGenerationController* generation = main->LevelGenerationController.Get(); generation && level) {
        generation->LevelGeneratorParams.Set(level->generatorParams.Get());
        // Set before the listeners can run, because SetUpLevel generates from these. The virtual
        // call lets the custom step replace the strategy.
        generation->levelGenerator.Set(Generator(*level));
    }
    engine::Ref<MainGameLevelMapController> hub(main);
    // Both listeners outlive this call, so the flag is on the heap and shared between them; it
    // stays false if the setup never ran or failed. The hub is held through a Ref, which each
    // listener tests before use.
    auto isSetUp = std::make_shared<bool>(false);
    AddOneTimeListener(progression.transitionFadeInEnd, progression,
                       [hub, isSetUp](GameProgressionController&) {
                           if (hub) *isSetUp = hub->SetUpLevel();
                       });
    AddOneTimeListener(progression.transitionEnded, progression, [hub, isSetUp](GameProgressionController&) {
        if (!hub || !*isSetUp) return;  // no level could be made: the run has failed on it
        // The map is drawn before levelStarted is raised, so its listeners find a board already
        // rendered.
        if (hub->LevelMapRenderer) hub->LevelMapRenderer->StartRenderMap(hub->LevelMap);
        hub->levelStarted.Invoke();
    });
    if (level && level->hasTimer) {
        if (!level->timer_prefab) {
            engine::Log::Error("Timer is null in levelData");
        } else if (auto* timer = progression.world().Instantiate<BossRush_Timer>(*level->timer_prefab)) {
            timer->SetUp(static_cast<float>(level->timerLength));
        }
    }
}

void Progression_LoadLevel_CustomParams::Read(engine::FieldReader& r) {
    Progresison_LoadLevel::Read(r);
    r.Required("cunstomGen", cunstomGen);
}

LevelGenerator* Progression_LoadLevel_CustomParams::Generator(const LevelData&) const {
    return cunstomGen.Get();
}

ENGINE_ASSET(Progresison_LoadLevel);
ENGINE_ASSET(Progression_LoadLevel_CustomParams);

}  // namespace game
