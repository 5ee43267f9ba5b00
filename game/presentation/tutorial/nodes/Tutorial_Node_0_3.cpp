// The panning node.
#include "game/presentation/tutorial/nodes/Tutorial_Node_0_3.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/dialogs/DialogData.h"

namespace game {

// Measures how far the player pans the camera and starts a dialog once it is far enough. Set-up
// stores the starting position, and each Update takes the latest movement off cameraDistnceNeeded,
// which therefore holds the distance still to go and not the configured one. isChecking makes the
// final step run once.
void Tutorial_Node_0_3::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Field("cameraDistnceNeeded", cameraDistnceNeeded);
    r.Required("dialogToStart", dialogToStart);
    r.Field("HelpMessage", helpText);
    hint.Read(r);
}

void Tutorial_Node_0_3::OnSetUp(Remake_TutorialController& controller) {
    isChecking = true;
    // The starting point of the measure: without it the first Update would count the distance from
    // an unrelated position.
    if (const engine::Camera* cam = controller.mainCam.Get()) camPos = cam->gameObject().transform().localPosition;
    MainGameLevelMapController* hub = MainGameLevelMapController::Instance;
    if (hub && hub->GameSelectTileController) hub->GameSelectTileController->HideSelectTile();
    ClearCursor();
    hint.Show(*this);
}

void Tutorial_Node_0_3::Update() {
    const engine::Camera* cam = tutorialController ? tutorialController->mainCam.Get() : nullptr;
    if (!isChecking || !cam) return;
    const engine::Vec3 position = cam->gameObject().transform().localPosition;
    // Adds up the path, not the distance from the start: with 10 needed, 6 to the right and 4 back
    // to the left leave 0 and finish the task.
    cameraDistnceNeeded -= (position - camPos).Length();
    // Moved along every frame, so that each stretch is counted once.
    camPos = position;
    if (cameraDistnceNeeded > 0) return;
    isChecking = false;
    // The dialog argument is ignored, so the next dialog to end completes the node, whichever it
    // is.
    ListenToDialogEnds([this](const DialogData*) {
        ShowOwnHelp();
        CompleteThis();
    });
    StartDialog(dialogToStart.Get());
    CloseHelp();
    hint.Hide();
    ClearCursor();
}

ENGINE_COMPONENT(Tutorial_Node_0_3);

}  // namespace game
