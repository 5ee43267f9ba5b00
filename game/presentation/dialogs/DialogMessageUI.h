// A speaker box of the dialog window (an actor slot): the speaker's portrait, name and the text area where
// the message is revealed character by character, with a voice blip every `soundDelay` seconds. A tap while
// revealing shows the whole message; a tap after asks for the next message. With auto-skip the box moves on
// by itself once `skipDelay` seconds of revealing have passed. Nothing advances while the window's listener
// does not hold input (the book open over the dialog, for example).
//
// The reveal counts visible characters (rich-text tags are not characters), so a message with tags is
// revealed completely and in step with its blips.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class InputListener;
class PlaySound;
class SpeakerData_SO;

class DialogMessageUI : public engine::Component {
public:
    struct DialogTextParams {
        float textDelay = 0.03f;   // seconds a character
        float soundDelay = 0.09f;  // seconds a blip
    };

    engine::Ref<engine::GameObject> messageHolder;  // the text area
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> SpeakerImage;  // its parent is the portrait's frame
    engine::Ref<engine::Text> speakerName;
    engine::Ref<game::InputListener> inputListener;  // the window's, given at set-up
    engine::Ref<game::PlaySound> PlaySound;          // plays the blips
    DialogTextParams params;
    bool isPrinting = false;
    float cooldown = 0;
    engine::Ref<engine::Animator> animator;  // the portrait's idle bob
    engine::Event<> NextMassageRequest;
    const SpeakerData_SO* speaker = nullptr;
    bool skipMessageAfterTime = false;
    float skipDelay = 2;
    float skipTime = 0;
    float soundTime = 0;

    void Read(engine::FieldReader& r) override;

    void SetUp(const SpeakerData_SO* speaker, game::InputListener* listener, DialogTextParams params);
    void ShowMessageWindow();
    void HideMessageWindow();
    void OnActivate();
    void OnDeactivate();
    // Starts revealing the localized text of the id.
    void StartPrintMessage(const std::string& id);
    void PrintSkipToEnd();
    // A tap: completes the message being revealed, else asks for the next.
    void OnInputAction_Activate();
    void ClearMessage();
    // One typewriter step of `frameTime` seconds (the frame's update calls it with the scaled frame time).
    void Step(float frameTime);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void SetPortraitShown(bool shown);
    void Blip();
    int VisibleLength() const;
};

}  // namespace game
