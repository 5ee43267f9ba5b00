// The treasure node.
#include "game/presentation/tutorial/nodes/Tutorial_Node_5_0.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/shop/TreasureRoomController.h"

namespace game {

// Ties the treasure room's lesson to two outside events: a transition end starts the dialog, and
// the closing of the treasure window completes the node. The dialog's own end is not listened to,
// so reading it does not complete anything.
void Tutorial_Node_5_0::Read(engine::FieldReader& r) {
    TutorialNode::Read(r);
    r.Required("data", data);
}

void Tutorial_Node_5_0::OnSetUp(Remake_TutorialController& controller) {
    ListenToTransitionEnds([this] { StartDialog(data.Get()); });
    GameProgressionController* progression = controller.GameProgressionController.Get();
    // Either link may be empty, the progression or its treasure controller, and the listener is
    // added only when both are there.
    if (TreasureRoomController* treasure = progression ? progression->TreasureRoomController.Get() : nullptr)
        Listen(*treasure, treasure->OnTresureClosed, [this] { CompleteThis(); });
}

ENGINE_COMPONENT(Tutorial_Node_5_0);

}  // namespace game
