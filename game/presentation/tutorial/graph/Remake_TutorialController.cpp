// The tutorial's node graph.
#include "game/presentation/tutorial/graph/Remake_TutorialController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/dialogs/DialogTrigger.h"
#include "game/presentation/dialogs/GameDialogController.h"
#include "game/presentation/tutorial/graph/TutorialActions.h"
#include "game/presentation/tutorial/graph/TutorialNode.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/player/Player.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Plays the tutorial's nodes one after another. Awake and Start fill in references that were not
// set, then the guide waits for the first transition to end. From there ActivateNode subscribes to
// a node and sets it up, and the node's completion event comes back to OnNodeCompleted, which
// advances the shared index and activates the next one.
void Remake_TutorialController::TriggerActionPair::Read(engine::FieldReader& r) {
    r.Required("DialogTrigger", DialogTrigger);
    r.Required("Action", Action);
}

void Remake_TutorialController::Read(engine::FieldReader& r) {
    r.Field("bookController", bookController);
    r.Required("nodes", nodes);
    r.Field("GameDialogController", GameDialogController);
    r.Field("mainCam", mainCam);
}

// Nodes reach the book and the dialogs through this controller, so both are looked up here, well
// before the first node is set up.
void Remake_TutorialController::Awake() {
    if (!bookController) bookController = world().FindObjectOfType<SecretRoomBookController>(true);
    if (!GameDialogController) GameDialogController = world().FindObjectOfType<game::GameDialogController>(true);
    if (!mainCam) mainCam = engine::Camera::Main(world());
}

void Remake_TutorialController::Start() {
    if (!GameProgressionController) GameProgressionController = game::GameProgressionController::Instance;
    if (!MainGameLevelMapController) MainGameLevelMapController = game::MainGameLevelMapController::Instance;
    if (!player) player = Player::instance;
    if (game::GameProgressionController* progression = GameProgressionController.Get())
        firstTransition_ =
            progression->transitionEnded.Add(*this, [this](game::GameProgressionController&) { OnFirstTransitionEnd(); });
    if (StatisticsController* statistics = StatisticsController::Instance) statistics->OnRunStart(nullptr);
}

void Remake_TutorialController::OnFirstTransitionEnd() {
    // Later transitions must not restart the list, so the subscription goes first; started_ guards
    // the same rule a second time. An empty list leaves the guide idle.
    if (GameProgressionController) GameProgressionController->transitionEnded.Remove(firstTransition_);
    if (started_ || nodes.empty()) return;
    started_ = true;
    curentNodeIndex = 0;
    if (TutorialNode* first = nodes[0].Get()) ActivateNode(*first);
}

TutorialNode* Remake_TutorialController::CurentNode() const {
    // Index 0 is also the value before the start, so started_ is what tells "not begun" from
    // "playing the first node".
    if (!started_ || curentNodeIndex < 0 || curentNodeIndex >= static_cast<int>(nodes.size())) return nullptr;
    return nodes[curentNodeIndex].Get();
}

void Remake_TutorialController::ActivateNode(TutorialNode& node) {
    // Subscribed before Setup, because a node may complete inside its own set-up and that event
    // would otherwise be missed.
    node.NodeCompleted.Add(*this, [this](TutorialNode& n) { OnNodeCompleted(n); });
    node.Setup(*this);
}

void Remake_TutorialController::DeactivateNode(TutorialNode& node) {
    node.NodeCompleted.RemoveAll(*this);
}

void Remake_TutorialController::OnNodeCompleted(TutorialNode& node) {
    // Ignoring a stray completion keeps the index from skipping a node that is still being played.
    if (&node != CurentNode()) {
        engine::Log::Warning("Tutorial node " + node.gameObject().name + " completed while not active");
        return;
    }
    DeactivateNode(node);
    // After the last of three nodes the index becomes 3, CurentNode returns null and nothing more
    // is activated.
    ++curentNodeIndex;
    if (TutorialNode* next = CurentNode()) ActivateNode(*next);
}

ENGINE_COMPONENT(Remake_TutorialController);

}  // namespace game
