// The zoom-out node.
#include "game/presentation/tutorial/nodes/Tutorial_Node_0_2.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/dialogs/DialogData.h"

namespace game {

// Waits for the player to zoom out, then hands over to the level itself. Set-up arms isChecking
// and the hint; Update polls the camera each frame and, at the first frame that passes, disarms
// the check and starts everything else. From then on the dialog and level events drive the node.
void Tutorial_Node_0_2::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Field("cameraSizeNeeded", cameraSizeNeeded);
    r.Required("dialogToStart", dialogToStart);
    r.Field("HelpMessage", helpText);
    hint.Read(r);
}

void Tutorial_Node_0_2::OnSetUp(Remake_TutorialController&) {
    isChecking = true;
    ClearCursor();
    hint.Show(*this);
}

void Tutorial_Node_0_2::Update() {
    const engine::Camera* cam = tutorialController ? tutorialController->mainCam.Get() : nullptr;
    // The orthographic size grows as the camera zooms out: with 8 needed, 7.9 still waits and 8
    // passes.
    if (!isChecking || !cam || cam->orthographicSize < cameraSizeNeeded) return;
    // Cleared so that the steps below run once; otherwise each later frame would add the listeners
    // and start the dialog again.
    isChecking = false;
    // Registered only now, so a dialog or level that ends during the wait for the zoom does not
    // count.
    ListenToDialogEnds([this](const DialogData*) { ShowOwnHelp(); });
    ListenToLevelOver([this] { CompleteThis(); });
    StartDialog(dialogToStart.Get());
    SetItemsEnabled(true);
    MainGameLevelMapController* hub = MainGameLevelMapController::Instance;
    if (hub && hub->LevelMapRenderer) hub->LevelMapRenderer->RenderNotUnlockedAllSecretRooms();
    CloseHelp();
    hint.Hide();
    ClearCursor();
}

ENGINE_COMPONENT(Tutorial_Node_0_2);

}  // namespace game
