// One-time dialogs of a scene.
#include "game/presentation/dialogs/TutorialPopup.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/dialogs/GameDialogController.h"
#include "game/meta/achievements/AchievementsController.h"

namespace game {

// On start, passes the holder's dialog to the scene's dialog controller once, and that controller
// queues it if another dialog is running.
void TutorialPopup::Read(engine::FieldReader& r) {
    r.Required("dialog", dialog);
    r.Field("gameDialogController", gameDialogController);
    r.Field("AchievementsController", AchievementsController);
}

void TutorialPopup::Start() {
    if (!gameDialogController) gameDialogController = world().FindObjectOfType<GameDialogController>(true);
    // The checks run in order, so the gates are asked only when there is a controller and a dialog
    // to start.
    if (gameDialogController && dialog.data && dialog.CanInvoke(AchievementsController.Get()))
        gameDialogController->StartDialog(dialog.data.Get());
}

ENGINE_COMPONENT(TutorialPopup);

}  // namespace game
