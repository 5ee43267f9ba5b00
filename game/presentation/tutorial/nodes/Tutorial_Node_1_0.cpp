// The tip node.
#include "game/presentation/tutorial/nodes/Tutorial_Node_1_0.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/hud/RoomCounterUIElement.h"

namespace game {

// Plays a dialog while a tip shows on a room counter, then lets the level run to its end. The tip
// is switched on by a delayed coroutine and off by the dialog listener; each of them looks the
// counter up for itself, and no reference is kept between them.
void Tutorial_Node_1_0::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Required("data", data);
    r.Field("message", helpText);
}

void Tutorial_Node_1_0::OnSetUp(Remake_TutorialController&) {
    ListenToLevelOver([this] { CompleteThis(); });
    StartDialog(data.Get());
    ListenToDialogEnds([this](const DialogData*) {
        ShowOwnHelp();
        if (auto* counter = world().FindObjectOfType<RoomCounterUIElement>()) counter->DeactivateTip();
    });
    StartCoroutine(ShowTip());
}

engine::Routine Tutorial_Node_1_0::ShowTip() {
    co_await engine::WaitForSeconds{0.3f};
    // Looked up after the wait, so a counter made in the meantime is found too; when there is
    // none, no tip is shown.
    if (auto* counter = world().FindObjectOfType<RoomCounterUIElement>()) counter->ActivateTip();
}

ENGINE_COMPONENT(Tutorial_Node_1_0);

}  // namespace game
