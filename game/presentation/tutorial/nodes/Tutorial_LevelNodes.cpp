// The level nodes.
#include "game/presentation/tutorial/nodes/Tutorial_LevelNodes.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/dialogs/DialogData.h"

namespace game {

// Gives the four lesson nodes registered below their whole behaviour; they differ in code only by
// their help key. Set-up does nothing but register listeners, and the transition, dialog and level
// events then drive the node.
void Tutorial_LevelDialogNode::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Required("data", data);
    r.Field("message", helpText);
    r.Field("wallsTutObjs", wallsTutObjs);
}

void Tutorial_LevelDialogNode::OnSetUp(Remake_TutorialController&) {
    ListenToTransitionEnds([this] { StartDialog(data.Get()); });
    ListenToDialogEnds([this](const DialogData* dialog) {
        // Another dialog may end while this node listens; it must not bring up the marks and the
        // help early.
        if (dialog != data.Get()) return;
        OnRenderOver();
        ShowOwnHelp();
    });
    ListenToLevelOver([this] { CompleteThis(); });
}

void Tutorial_LevelDialogNode::OnComplete() {
    // Marks switched on by OnRenderOver would otherwise stay on after the node has completed.
    if (wallsTutObjs) wallsTutObjs->SetActive(false);
}

void Tutorial_LevelDialogNode::OnRenderOver() {
    if (wallsTutObjs) wallsTutObjs->SetActive(true);
}

// The shared base is not registered: it leaves HelpId pure, so no object of it can be made.
ENGINE_COMPONENT(Tutorial_Node_2_0);
ENGINE_COMPONENT(Tutorial_Node_3_0);
ENGINE_COMPONENT(Tutorial_Node_4_0);
ENGINE_COMPONENT(Tutorial_Node_6_0);

}  // namespace game
