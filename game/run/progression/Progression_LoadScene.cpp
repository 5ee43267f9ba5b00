// The scene step.
#include "game/run/progression/Progression_LoadScene.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Leaves for the scene named in the step's data; the same name serves as the transition text,
// shown as it is without localization.
void Progression_LoadScene::Read(engine::FieldReader& r) {
    ProgressionAction::Read(r);
    r.Required("sceneName", sceneName);
}

void Progression_LoadScene::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    progression.world().LoadSceneAsync(sceneName);
}

ENGINE_ASSET(Progression_LoadScene);

}  // namespace game
