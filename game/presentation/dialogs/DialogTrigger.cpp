// In-dialog triggers.
#include "game/presentation/dialogs/DialogTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/dialogs/GameDialogController.h"

namespace game {

// Binds a trigger to the running dialog: SetUp copies the controller's dialog, counter and window
// into args and listens to its events, and a subclass decides in its hooks when to call
// TriggerThis. The controller must hold those three before SetUp, and the first message must be
// raised after it, or a trigger on message 0 would miss it.
void DialogTrigger::SetUp(GameDialogController& controller,
                          const std::vector<engine::AssetRef<DialogAction>>& actions) {
    args = DialogTriggerArgs{};
    args.controller = &controller;
    args.dialogData = controller.curentDialog;
    args.counter = controller.DialogCounter;
    args.curentMessage = args.counter ? args.counter->GetCurent() : nullptr;
    args.windowUI = controller.DialogWindowUI;
    dialogActions = actions;
    // The old listeners go before new ones are added; otherwise a trigger set up twice on one
    // controller would run its actions twice for one message.
    if (GameDialogController* old = subscribed_.Get()) {
        old->DialogEnded.Remove(endedId_);
        old->NewDialogMessage.Remove(messageId_);
    }
    subscribed_ = &controller;
    endedId_ = controller.DialogEnded.Add(controller, [this](const DialogData*) {
        if (!HearsRunningDialog()) return;
        args.curentMessage = nullptr;
        OnDialogEnd(args);
    });
    messageId_ = controller.NewDialogMessage.Add(controller, [this](const DialogMessage& message) {
        if (!HearsRunningDialog()) return;
        args.curentMessage = &message;
        OnNewMessage(args);
    });
    OnSetUp(args);
}

bool DialogTrigger::HearsRunningDialog() const {
    const GameDialogController* controller = args.controller.Get();
    // Runs are told apart by their counter object, not by the dialog asset. Since args shares
    // ownership of the counter, its address cannot be reused by a later one while the trigger
    // holds it. The null test matters because two empty counters would compare equal.
    return controller && args.counter && controller->DialogCounter == args.counter;
}

void DialogTrigger::TriggerThis() {
    // The actions get the same args by reference, so a change made by one is seen by the next.
    for (const auto& action : dialogActions)
        if (action) action->Activate(args);
    OnTrigger.Invoke();
}

void DialogTrigger_MessageReached::Read(engine::FieldReader& r) {
    r.Required("MessageIndex", MessageIndex);
}

void DialogTrigger_MessageReached::OnNewMessage(DialogTriggerArgs& a) {
    // The counter has already moved when a message is reported, so index 3 fires on the fourth
    // message; an index past the last message does not fire.
    if (a.counter && a.counter->GetIndex() == MessageIndex) TriggerThis();
}

ENGINE_ASSET(DialogTrigger_MessageReached);

}  // namespace game
