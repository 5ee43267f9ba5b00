// The base of the tutorial's nodes. A node is set up by the guide: it ties its pairs' dialog triggers to
// their tutorial actions, appends its pages to the book's tutorial chapters, and runs its own set-up; it
// completes once, on its own event, and then removes every listener it added (its trigger handlers
// included, and no one else's).
//
// Helpers for the nodes: listening to an event until completion, starting a dialog, the help popup, the
// player's items switched off and on, the board's cursor cleared.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/presentation/tutorial/graph/Remake_TutorialController.h"

namespace game {

class DialogData;

class TutorialNode : public engine::Component {
public:
    engine::Ref<Remake_TutorialController> tutorialController;
    engine::Event<TutorialNode&> NodeCompleted;
    std::vector<Remake_TutorialController::TriggerActionPair> pairs;
    std::vector<engine::TemplateRef> pagesToAdd;  // SecretBookPage templates

    void Read(engine::FieldReader& r) override;

    void Setup(Remake_TutorialController& controller);
    // Completes the node: its listeners go, OnComplete runs and NodeCompleted is raised; once only.
    void CompleteThis();
    bool IsActive() const { return active_; }

    virtual void OnSetUp(Remake_TutorialController& controller) { (void)controller; }
    virtual void OnComplete() {}

protected:
    // Adds `fn` to an event of `source` until the node completes.
    template <class E, class F>
    void Listen(engine::Component& source, E& event, F fn) {
        const engine::ListenerId id = event.Add(*this, std::move(fn));
        engine::Ref<engine::Component> owner(&source);
        removers_.push_back([owner, &event, id] {
            if (owner) event.Remove(id);
        });
    }
    void ListenToDialogEnds(std::function<void(const DialogData*)> fn);
    void ListenToLevelOver(std::function<void()> fn);
    void ListenToTransitionEnds(std::function<void()> fn);
    void StartDialog(const DialogData* dialog);
    static void ShowHelp(const std::string& id);
    static void CloseHelp();
    void SetItemsEnabled(bool enabled);
    void ClearCursor();

private:
    bool active_ = false;
    bool completed_ = false;
    std::vector<std::function<void()>> removers_;
};

}  // namespace game
