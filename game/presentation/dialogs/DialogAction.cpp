// The dialog actions.
#include "game/presentation/dialogs/DialogAction.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/InputListener.h"
#include "game/presentation/dialogs/DialogMessageUI.h"
#include "game/presentation/dialogs/DialogWindowUI.h"

namespace game {

// Carries out the actions of a dialog trigger: Activate lets the subclass do its work in
// OnActivate and raises Activated afterwards, so listeners find the change already made. The
// actions here work through the window named in the arguments and do nothing when it, or the part
// of it they need, is absent.
void DialogAction::Activate(DialogTriggerArgs& args) {
    OnActivate(args);
    Activated.Invoke();
}

void DialogAction_ChangeBackgorund::Read(engine::FieldReader& r) {
    r.Field("background", background);
}

void DialogAction_ChangeBackgorund::OnActivate(DialogTriggerArgs& args) {
    if (DialogWindowUI* window = args.windowUI.Get()) window->SetBackgorund(background.Get());
}

void DialogAction_DisableInput::Read(engine::FieldReader& r) {
    r.Field("set_isEnabled", set_isEnabled);
}

void DialogAction_DisableInput::OnActivate(DialogTriggerArgs& args) {
    DialogWindowUI* window = args.windowUI.Get();
    if (window && window->InputListener) window->InputListener->SetEnabled(set_isEnabled);
}

void DialogAction_SetAutoSkip_ForCurentSpeaker::Read(engine::FieldReader& r) {
    r.Field("isSkip", isSkip);
    r.Field("skipDelay", skipDelay);
}

void DialogAction_SetAutoSkip_ForCurentSpeaker::OnActivate(DialogTriggerArgs& args) {
    DialogWindowUI* window = args.windowUI.Get();
    DialogMessageUI* box = window ? window->curentMessageUI.Get() : nullptr;
    if (!box) return;
    box->skipMessageAfterTime = isSkip;
    // The window starts printing a message before it reports it, so StartPrintMessage has already
    // loaded skipTime with the old delay. Setting both makes the new delay count for the message
    // being revealed as well as for the later ones.
    box->skipDelay = box->skipTime = skipDelay;
}

ENGINE_ASSET(DialogAction);
ENGINE_ASSET(DialogAction_ChangeBackgorund);
ENGINE_ASSET(DialogAction_DisableInput);
ENGINE_ASSET(DialogAction_SetAutoSkip_ForCurentSpeaker);

}  // namespace game
