// The dialog window.
#include "game/presentation/dialogs/DialogWindowUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/input/InputListener.h"
#include "game/presentation/book/SecretRoomBookController.h"
#include "game/presentation/dialogs/DialogData.h"
#include "game/presentation/dialogs/DialogMessageUI.h"
#include "game/presentation/dialogs/SpeakerData_SO.h"

namespace game {

// Plays a dialog through its speaker boxes: StartDialog deals the boxes out to the speakers and
// prints the first message, and a request from a box or a tap moves the shared counter on, hands
// over to the next speaker's box and prints there. When the counter runs past the last message,
// EndDialog closes the window. Each step prints first and raises its event afterwards, so
// listeners find the current box and counter already in place. DialogCounter also marks whether a
// dialog is running.
void DialogWindowUI::Read(engine::FieldReader& r) {
    r.Field("background", background);
    r.Field("dialogActors", dialogActors);
    r.Field("InputListener", InputListener);
    r.Field("textDelay", textDelay);
    r.Field("soundDelay", soundDelay);
    r.Field("SkipButton", SkipButton);
}

void DialogWindowUI::Awake() {
    // A listener set in the data wins over the one on the window's own object.
    if (!InputListener) InputListener = GetComponent<game::InputListener>();
    if (game::InputListener* listener = InputListener.Get()) {
        listener->OnActivate.Add(*this, [this] { OnInputAvtivate(); });
        listener->OnEscape.Add(*this, [this] { OnEscape(); });
    }
    if (SkipButton) SkipButton->onClick.Add(*this, [this] { SkipButtonPressed(); });
    for (const auto& actor : dialogActors)
        if (DialogMessageUI* box = actor.Get()) {
            box->NextMassageRequest.Add(*this, [this] { OnNewMessageRequested(); });
            box->gameObject().SetActive(false);
        }
}

// The counter must not be null, as it is read below; the message it stands at is the one shown
// first.
void DialogWindowUI::StartDialog(const DialogData& data, std::shared_ptr<game::DialogCounter> counter) {
    gameObject().SetActive(true);  // a window never shown before wakes here
    dialogData = &data;
    DialogCounter = std::move(counter);
    const DialogMessageUI::DialogTextParams params{textDelay, soundDelay};
    // Switching a box off makes it forget its last speaker, and the boxes this dialog does not
    // need stay off.
    for (const auto& actor : dialogActors)
        if (actor) actor->gameObject().SetActive(false);
    const std::vector<const SpeakerData_SO*> speakers = data.Speakers();
    if (speakers.size() > dialogActors.size())
        engine::Log::Warning("Dialog " + data.id + " has " + std::to_string(speakers.size()) + " speakers and the window " +
                             std::to_string(dialogActors.size()) + " slots: the last slot shows the others");
    for (size_t i = 0; i < speakers.size() && i < dialogActors.size(); ++i) {
        DialogMessageUI* box = dialogActors[i].Get();
        if (!box) continue;
        // The box is switched on before SetUp, and OnDeactivate then hides its text and portrait.
        // Its object stays active, which GetMessageWindow requires of a box that it matches to a
        // speaker.
        box->gameObject().SetActive(true);
        box->SetUp(speakers[i], InputListener.Get(), params);
        box->OnDeactivate();
    }
    curentMessageUI.Reset();
    if (const DialogMessage* first = DialogCounter->GetCurent()) {
        if (DialogMessageUI* box = GetMessageWindow(first->speaker.Get())) {
            curentMessageUI = box;
            box->OnActivate();
            Print(*box, *first);
        }
        // The start is raised before the first message's event, so whatever is set up on the start
        // can still hear message 0.
        OnDialogStart.Invoke();
        NewDialogMessage.Invoke(*first);
    } else {
        // With no message there is no current box; the next tap then finds nothing to show and
        // ends the dialog.
        OnDialogStart.Invoke();
    }
}

DialogMessageUI* DialogWindowUI::GetMessageWindow(const SpeakerData_SO* speaker) {
    for (const auto& actor : dialogActors)
        if (actor && actor->gameObject().activeSelf() && actor->speaker == speaker) return actor.Get();
    engine::Log::Error("Cant find needed massageUI");
    // With two slots and speakers A, B and C, C takes B's box. When B speaks again no box carries
    // B any more, so B takes the same box back in the same way.
    DialogMessageUI* last = nullptr;
    for (const auto& actor : dialogActors)
        if (actor) last = actor.Get();
    if (!last) return nullptr;
    last->gameObject().SetActive(true);
    last->SetUp(speaker, InputListener.Get(), {textDelay, soundDelay});
    return last;
}

void DialogWindowUI::Print(DialogMessageUI& box, const DialogMessage& message) {
    // The key uses the counter's index, so the counter must already stand at this message.
    box.StartPrintMessage(dialogData->GetLcName(message, DialogCounter->GetIndex()));
}

void DialogWindowUI::OnNewMessageRequested() {
    if (!DialogCounter) return;
    const DialogMessage* message = DialogCounter->GetNext();
    if (!message) return EndDialog();
    DialogMessageUI* current = curentMessageUI.Get();
    if (!current || current->speaker != message->speaker.Get()) {
        // The old box is hidden before the new one is looked up, because a takeover can return the
        // very same box; hiding it afterwards would blank the new speaker.
        if (current) current->OnDeactivate();
        current = GetMessageWindow(message->speaker.Get());
        curentMessageUI = current;
        if (current) current->OnActivate();
    }
    if (current) Print(*current, *message);
    // Raised even when no box could be found, so triggers on this message still fire.
    NewDialogMessage.Invoke(*message);
}

// The window is cleared before the end is raised, so that a dialog started on the end (one that waited)
// finds it free.
void DialogWindowUI::EndDialog() {
    gameObject().SetActive(false);
    if (SkipButton) SkipButton->interactable = true;
    DialogCounter.reset();
    curentMessageUI.Reset();
    // The skip routine loops while a counter is set, so if it were still waiting when a listener
    // of OnDialogEnd started another dialog, it would tap through that one too. The end can also
    // come from inside the routine, when its own tap asks for the message past the last.
    skipping_.Stop();
    OnDialogEnd.Invoke();
}

void DialogWindowUI::OnInputAvtivate() {
    if (DialogMessageUI* box = curentMessageUI.Get())
        box->OnInputAction_Activate();
    else
        OnNewMessageRequested();  // a message without a box to show it: move on
}

void DialogWindowUI::SkipButtonPressed() {
    if (!DialogCounter) return;
    // The button stays off until EndDialog, so a second press cannot start another routine beside
    // this one.
    if (SkipButton) SkipButton->interactable = false;
    skipping_ = StartCoroutine(SkipAnimCorutine());
}

// Each pass acts as one tap, so a message still being revealed takes two: one to complete it, one
// to move on. Three messages skipped from the start of the first need six taps, about half a
// second. The wait uses real time, so a slowed or paused game clock does not hold it up.
engine::Routine DialogWindowUI::SkipAnimCorutine() {
    while (DialogCounter) {
        OnInputAvtivate();
        co_await engine::WaitForSecondsRealtime{0.1f};
    }
}

void DialogWindowUI::OnEscape() {
    if (SecretRoomBookController* book = SecretRoomBookController::Instance) book->Request_OpenOprions();
}

void DialogWindowUI::SetBackgorund(const engine::Sprite* sprite) {
    if (background) background->sprite.Set(const_cast<engine::Sprite*>(sprite));  // the asset is shared
}

ENGINE_COMPONENT(DialogWindowUI);

}  // namespace game
