// The counters node.
#include "game/presentation/tutorial/nodes/Tutorial_Node_1_1.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/hud/RoomCounterUIElement.h"
#include "game/presentation/hud/UnlockedRoomsCounterUIController.h"

namespace game {

// Teaches the room counters: the dialog leads to the help and a delayed hint, and hovering a
// counter completes the node. Set-up registers the listeners and locks the items; OnComplete
// undoes the lock.
void Tutorial_Node_1_1::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Required("dialogToStart", dialogToStart);
    r.Field("HelpMessage", helpText);
    r.Field("counterUI", counterUI);
    hint.Read(r);
}

void Tutorial_Node_1_1::OnSetUp(Remake_TutorialController&) {
    ListenToTransitionEnds([this] { StartDialog(dialogToStart.Get()); });
    ListenToDialogEnds([this](const DialogData* dialog) {
        // Only this node's dialog may start the hint's delay; Show restarts the delay, so other
        // dialogs would keep putting the hint off.
        if (dialog != dialogToStart.Get()) return;
        ShowOwnHelp();
        hint.Show(*this);
    });
    // Must come before the subscription below, which is made on the object found here.
    if (!counterUI) counterUI = world().FindObjectOfType<UnlockedRoomsCounterUIController>(true);
    if (UnlockedRoomsCounterUIController* counters = counterUI.Get())
        Listen(*counters, counters->onRoomCounterHover, [this](RoomCounterUIElement&) {
            hint.Hide();
            CompleteThis();
        });
    SetItemsEnabled(false);
}

void Tutorial_Node_1_1::OnComplete() {
    // Repeats the hover handler's call, so that a completion reached in another way also drops a
    // hint that is showing or still waiting.
    hint.Hide();
    SetItemsEnabled(true);
}

ENGINE_COMPONENT(Tutorial_Node_1_1);

}  // namespace game
