// A speaker box and its typewriter.
#include "game/presentation/dialogs/DialogMessageUI.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/text/Unicode.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/input/InputListener.h"
#include "game/presentation/dialogs/SpeakerData_SO.h"
#include "game/presentation/sound/PlaySound.h"

namespace game {

// Drives one speaker's box: SetUp gives it a speaker, StartPrintMessage loads a text with no
// character visible, and Update steps the reveal until the whole text shows. The flag isPrinting
// links these parts: it lets Step run, and it decides whether a tap completes the text or raises
// NextMassageRequest. The box does not choose the next message itself; it asks, and the listener
// may start a new text on this same box before the call returns.
void DialogMessageUI::Read(engine::FieldReader& r) {
    r.Field("messageHolder", messageHolder);
    r.Field("text", text);
    r.Field("SpeakerImage", SpeakerImage);
    r.Field("speakerName", speakerName);
    r.Field("PlaySound", PlaySound);
    r.Field("animator", animator);
    r.Field("skipMessageAfterTime", skipMessageAfterTime);
    r.Field("skipDelay", skipDelay);
}

void DialogMessageUI::SetUp(const SpeakerData_SO* who, game::InputListener* listener, DialogTextParams textParams) {
    speaker = who;
    inputListener = listener;
    if (SpeakerImage) SpeakerImage->sprite.Set(who ? who->Sprite.Get() : nullptr);
    if (speakerName) speakerName->SetText(who ? MainLocalizationController::GetString(who->NameKey()) : "");
    params = textParams;
    HideMessageWindow();
    if (!animator) return;
    if (who && who->usesWaveAnim) {
        animator->SetEnabled(true);
        animator->SetBool("Loop", true);  // the idle bob
        return;
    }
    engine::Vec3& position = animator->gameObject().transform().localPosition;
    // An earlier speaker's bob may have left the portrait off its rest height, and a disabled
    // animator would not bring it back.
    position.y = 0;
    animator->SetEnabled(false);
}

void DialogMessageUI::ShowMessageWindow() {
    if (messageHolder) messageHolder->SetActive(true);
}

void DialogMessageUI::HideMessageWindow() {
    if (messageHolder) messageHolder->SetActive(false);
}

void DialogMessageUI::SetPortraitShown(bool shown) {
    if (!SpeakerImage) return;
    // Switching the frame takes the portrait along with it; an image without a parent is switched
    // by itself.
    engine::GameObject* frame = SpeakerImage->gameObject().parent();
    (frame ? frame : &SpeakerImage->gameObject())->SetActive(shown);
}

void DialogMessageUI::OnActivate() {
    ShowMessageWindow();
    SetPortraitShown(true);
}

void DialogMessageUI::OnDeactivate() {
    HideMessageWindow();
    SetPortraitShown(false);
}

void DialogMessageUI::StartPrintMessage(const std::string& id) {
    ShowMessageWindow();
    skipTime = skipDelay;
    if (isPrinting) {
        ClearMessage();
        isPrinting = false;
    }
    isPrinting = true;
    // The flag stays set on a box without a text; the next active Step clears it.
    if (!text) return;
    // NFC joins a letter and its combining accent where a composed form exists, so "e" plus an
    // acute accent is revealed as one character, not two.
    text->SetText(engine::NormalizeNfc(MainLocalizationController::GetString(id)));
    text->maxVisibleCharacters = 0;
}

int DialogMessageUI::VisibleLength() const {
    return text ? text->visibleCharacterCount() : 0;
}

void DialogMessageUI::PrintSkipToEnd() {
    isPrinting = false;
    if (text) text->maxVisibleCharacters = VisibleLength();
}

void DialogMessageUI::OnInputAction_Activate() {
    if (isPrinting)
        PrintSkipToEnd();
    else
        NextMassageRequest.Invoke();
}

void DialogMessageUI::ClearMessage() {
    if (text) text->SetText("");
}

// Forgetting the speaker keeps the window from matching this box to someone of an earlier dialog.
// It also means that SetUp must come after the box is switched off and on, not before.
void DialogMessageUI::OnDisable() {
    speaker = nullptr;
    ClearMessage();
    isPrinting = false;
}

void DialogMessageUI::Update() {
    Step(time().deltaTime);
    if (isPrinting) world().RequestFrame();  // the typewriter and the timed skip run on a still screen too
}

void DialogMessageUI::Step(float frameTime) {
    if (!isPrinting || !inputListener || !inputListener->IsActive()) return;
    if (skipMessageAfterTime) {
        if (skipTime > 0) {
            skipTime -= frameTime;
        } else {
            // Cleared before the event so that the test after it can tell the outcome: if the flag
            // is set again, the next message has started on this box and the step goes on with it;
            // if not, another box took over or the dialog ended.
            isPrinting = false;
            NextMassageRequest.Invoke();  // the next message starts on this box or another
            if (!isPrinting) return;
        }
    }
    // The blip timer comes before the cooldown's early return, so it also runs down on frames that
    // reveal nothing.
    if (soundTime > 0) {
        soundTime -= frameTime;
    } else {
        soundTime = params.soundDelay;
        Blip();
    }
    if (cooldown > 0) {
        cooldown -= frameTime;
        return;
    }
    const int length = VisibleLength();
    // An empty message ends here at once, as 0 >= 0. The test for a missing text must come first,
    // because the second half reads from it.
    if (!text || text->maxVisibleCharacters >= length) {
        isPrinting = false;
        return;
    }
    int shown = text->maxVisibleCharacters;
    // A delay of zero or less shows everything in one step. A frame longer than the delay reveals
    // several characters to keep up: 0.05 s against 0.03 s gives ceil(1.67) = 2. Otherwise one
    // character appears, and the cooldown spaces out the next.
    if (params.textDelay <= 0)
        shown += length;
    else if (params.textDelay < frameTime)
        shown += static_cast<int>(std::ceil(frameTime / params.textDelay));
    else
        shown += 1;
    text->maxVisibleCharacters = std::min(shown, length);
    cooldown = params.textDelay;
}

void DialogMessageUI::Blip() {
    if (!PlaySound) return;
    if (speaker && speaker->voiceClip)
        PlaySound->Play(speaker->voiceClip.Get());
    else
        PlaySound->Play();
}

ENGINE_COMPONENT(DialogMessageUI);

}  // namespace game
