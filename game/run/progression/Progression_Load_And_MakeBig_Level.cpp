// The level step on a larger board.
#include "game/run/progression/Progression_Load_And_MakeBig_Level.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapSizeController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/progression/Progresison_LoadLevel.h"
#include "game/run/progression/ProgressionBuses.h"

namespace game {

// Enlarges the board and then delegates to an ordinary level step, which also supplies the
// transition name. The resize and the border change happen directly in DoAction, whereas the inner
// step sets its board up only at the end of the fade-in, so generation already meets the new size.
void Progression_Load_And_MakeBig_Level::Read(engine::FieldReader& r) {
    ProgressionAction::Read(r);
    r.Required("newLevelSize", newLevelSize);
    r.Required("loadLevel", loadLevel);
    r.Field("border_prefab", border_prefab);
}

void Progression_Load_And_MakeBig_Level::DoAction(GameProgressionController& progression,
                                                  MainGameLevelMapController* main) {
    // The global instance is used only when there is no hub; a hub without a size controller skips
    // the resize.
    GameMapSizeController* size = main ? main->GameMapSizeController.Get() : GameMapSizeController::Instance;
    if (size) size->UpdateToSize(newLevelSize);
    if (border_prefab) ProgressionBuses::NewBorder.Invoke(border_prefab);
    if (loadLevel) loadLevel->DoAction(progression, main);
}

std::string Progression_Load_And_MakeBig_Level::GetTransitionName(GameProgressionController& progression) {
    return loadLevel ? loadLevel->GetTransitionName(progression) : std::string();
}

ENGINE_ASSET(Progression_Load_And_MakeBig_Level);

}  // namespace game
