// The intro node.
#include "game/presentation/tutorial/nodes/Tutorial_Node_0_1.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/dialogs/DialogData.h"

namespace game {

// Plays the intro dialog and completes when it ends, all of it arranged in set-up. The items are
// switched off here and not switched on again; Tutorial_Node_0_2 does that.
void Tutorial_Node_0_1::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Required("introDialog", introDialog);
    r.Field("helpMessage", helpText);
}

void Tutorial_Node_0_1::OnSetUp(Remake_TutorialController&) {
    ListenToDialogEnds([this](const DialogData* dialog) {
        if (dialog != introDialog.Get()) return;
        ShowOwnHelp();
        CompleteThis();
    });
    // Started after the listener is in place, so that its end cannot be missed.
    StartDialog(introDialog.Get());
    SetItemsEnabled(false);
}

ENGINE_COMPONENT(Tutorial_Node_0_1);

}  // namespace game
