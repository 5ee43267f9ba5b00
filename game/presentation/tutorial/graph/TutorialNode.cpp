// The tutorial node base.
#include "game/presentation/tutorial/graph/TutorialNode.h"

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/input/GameLevelInputManager.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/dialogs/DialogTrigger.h"
#include "game/presentation/dialogs/GameDialogController.h"
#include "game/presentation/tutorial/graph/TutorialActions.h"
#include "game/presentation/windows/LevelHelpWindowController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Gives each tutorial step its life cycle: Setup connects dialog triggers, adds book pages and
// calls the derived class's OnSetUp, and CompleteThis undoes the connections and reports back.
// Every listener added here leaves a removal function in removers_, which is what lets completion
// detach them all at once. The Listen helpers need Setup to have run where they go through
// tutorialController.
void TutorialNode::Read(engine::FieldReader& r) {
    r.Field("pairs", pairs);
    r.Field("pagesToAdd", pagesToAdd);
}

void TutorialNode::Setup(Remake_TutorialController& controller) {
    tutorialController = &controller;
    // Set before OnSetUp so that a derived node can complete during its own set-up; CompleteThis
    // ignores an inactive node.
    active_ = true;
    for (const Remake_TutorialController::TriggerActionPair& pair : pairs) {
        DialogTrigger* trigger = pair.DialogTrigger.Get();
        if (!trigger) continue;
        // The lambda keeps its own reference and tests it when the trigger fires, not when the
        // node is set up.
        engine::Ref<Tutorial_Action> action = pair.Action;
        const engine::ListenerId id = trigger->OnTrigger.Add(*this, [action] {
            if (action) action->Activate();
        });
        removers_.push_back([trigger, id] { trigger->OnTrigger.Remove(id); });
    }
    if (SecretRoomBookController* book = controller.bookController.Get())
        book->AddPages(SecretRoomBookController::ChapterType::tutorial, pagesToAdd);
    OnSetUp(controller);
}

void TutorialNode::CompleteThis() {
    if (!active_ || completed_) return;
    // Both flags change before any callback, so a CompleteThis call made from OnComplete or from a
    // listener returns at once.
    completed_ = true;
    active_ = false;
    for (const auto& remove : removers_) remove();
    removers_.clear();
    OnComplete();
    // Raised last, since the guide sets up the next node inside this call; by then this node's
    // listeners are gone and OnComplete has finished.
    NodeCompleted.Invoke(*this);
}

// Does nothing when there is no controller or dialog controller, so a call made before Setup adds
// no listener.
void TutorialNode::ListenToDialogEnds(std::function<void(const DialogData*)> fn) {
    if (GameDialogController* dialogs = tutorialController ? tutorialController->GameDialogController.Get() : nullptr)
        Listen(*dialogs, dialogs->DialogEnded, std::move(fn));
}

void TutorialNode::ListenToLevelOver(std::function<void()> fn) {
    if (MainGameLevelMapController* hub = MainGameLevelMapController::Instance)
        Listen(*hub, hub->onLevelOver, std::move(fn));
}

void TutorialNode::ListenToTransitionEnds(std::function<void()> fn) {
    GameProgressionController* progression =
        tutorialController ? tutorialController->GameProgressionController.Get() : nullptr;
    // The wrapper drops the event's argument, so nodes can pass a plain callback.
    if (progression)
        Listen(*progression, progression->transitionEnded, [fn](GameProgressionController&) { fn(); });
}

void TutorialNode::StartDialog(const DialogData* dialog) {
    if (GameDialogController* dialogs = tutorialController ? tutorialController->GameDialogController.Get() : nullptr)
        dialogs->StartDialog(dialog);
}

void TutorialNode::ShowHelp(const std::string& id) {
    LevelHelpWindowController::ShowMessage(id);
}

void TutorialNode::CloseHelp() {
    LevelHelpWindowController::CloseMessage();
}

// Without a player or an items controller the request is dropped, not kept for later.
void TutorialNode::SetItemsEnabled(bool enabled) {
    if (Player::instance && Player::instance->itemsController) Player::instance->itemsController->SetEnabled(enabled);
}

void TutorialNode::ClearCursor() {
    MainGameLevelMapController* hub = MainGameLevelMapController::Instance;
    // None() stands for no cell, so the cursor points at nothing instead of staying on its last
    // tile.
    if (hub && hub->GameLevelInputManager) hub->GameLevelInputManager->SetCurentTilePosition(engine::Vec2Int::None());
}

}  // namespace game
