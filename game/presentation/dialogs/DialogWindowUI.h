// The dialog window: its speaker boxes (actor slots) show a running dialog one message at a time; a tap
// completes or moves on (through the window's input listener, which takes the taps while the window shows),
// the skip button runs through the whole dialog, and each message and the end are reported to the dialog
// controller. Escape opens the book's options.
//
// A dialog with more speakers than the window has slots is shown in the slots there are: a speaker without
// a box takes the last slot over (logged, and reported by the content check).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class DialogCounter;
class DialogData;
class DialogMessageUI;
class InputListener;
class SpeakerData_SO;
struct DialogMessage;

class DialogWindowUI : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    std::vector<engine::Ref<DialogMessageUI>> dialogActors;
    std::shared_ptr<game::DialogCounter> DialogCounter;  // none while no dialog runs
    engine::Ref<game::InputListener> InputListener;      // its own object's when not set
    float textDelay = 0.03f, soundDelay = 0.09f;
    engine::Event<> OnDialogStart, OnDialogEnd;
    engine::Event<const DialogMessage&> NewDialogMessage;
    engine::Ref<DialogMessageUI> curentMessageUI;
    const DialogData* dialogData = nullptr;
    engine::Ref<engine::Button> SkipButton;

    void Read(engine::FieldReader& r) override;

    void StartDialog(const DialogData& data, std::shared_ptr<game::DialogCounter> counter);
    void OnNewMessageRequested();
    void EndDialog();
    void OnInputAvtivate();
    void SkipButtonPressed();
    void OnEscape();
    void SetBackgorund(const engine::Sprite* sprite);

protected:
    void Awake() override;

private:
    // The box of the speaker; a speaker without one takes the last slot over.
    DialogMessageUI* GetMessageWindow(const SpeakerData_SO* speaker);
    void Print(DialogMessageUI& box, const DialogMessage& message);
    engine::Routine SkipAnimCorutine();

    engine::RoutineHandle skipping_;
};

}  // namespace game
