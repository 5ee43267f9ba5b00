// In-dialog triggers (designer data with virtual operations): a trigger is set up with the running dialog's
// controller and the actions of its pair, hears the dialog's messages and end, and when it fires runs its
// actions, then raises OnTrigger (the tutorial's actions listen there). DialogTrigger_MessageReached fires
// when message MessageIndex (0-based) of its dialog starts, the first message included.
//
// A trigger holds one subscription to its controller however often it is set up; it hears only the dialog
// it was set up with, so a later dialog that does not use it never fires it.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "game/presentation/dialogs/DialogAction.h"

namespace game {

class DialogTrigger : public engine::DataAsset {
public:
    using DialogTriggerArgs = game::DialogTriggerArgs;

    engine::Event<> OnTrigger;
    DialogTriggerArgs args;
    std::vector<engine::AssetRef<DialogAction>> dialogActions;

    void SetUp(GameDialogController& controller, const std::vector<engine::AssetRef<DialogAction>>& actions);
    // Runs the actions in order, then raises OnTrigger.
    void TriggerThis();

    virtual void OnSetUp(DialogTriggerArgs& a) { (void)a; }
    virtual void OnDialogEnd(DialogTriggerArgs& a) { (void)a; }
    virtual void OnNewMessage(DialogTriggerArgs& a) { (void)a; }

private:
    bool HearsRunningDialog() const;
    engine::Ref<GameDialogController> subscribed_;
    engine::ListenerId endedId_ = 0, messageId_ = 0;
};

class DialogTrigger_MessageReached : public DialogTrigger {
public:
    int MessageIndex = 0;

    void Read(engine::FieldReader& r) override;
    void OnNewMessage(DialogTriggerArgs& a) override;
};

}  // namespace game
