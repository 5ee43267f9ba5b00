// Dialog actions: what an in-dialog trigger runs (designer data with a virtual operation): change the
// window's backdrop, switch the window's input off or on, make the current speaker's box move on by itself.
// The arguments name the running dialog, its place, the controller and the window.
#pragma once

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

namespace game {

class DialogCounter;
class DialogData;
class DialogWindowUI;
class GameDialogController;
struct DialogMessage;

struct DialogTriggerArgs {
    const DialogMessage* curentMessage = nullptr;  // none once the dialog has ended
    const DialogData* dialogData = nullptr;
    std::shared_ptr<DialogCounter> counter;  // of the dialog the trigger was set up with
    engine::Ref<GameDialogController> controller;
    engine::Ref<DialogWindowUI> windowUI;
};

class DialogAction : public engine::DataAsset {
public:
    engine::Event<> Activated;

    // OnActivate, then Activated.
    void Activate(DialogTriggerArgs& args);
    virtual void OnActivate(DialogTriggerArgs& args) { (void)args; }
};

class DialogAction_ChangeBackgorund : public DialogAction {
public:
    engine::AssetRef<engine::Sprite> background;

    void Read(engine::FieldReader& r) override;
    void OnActivate(DialogTriggerArgs& args) override;
};

class DialogAction_DisableInput : public DialogAction {
public:
    bool set_isEnabled = false;

    void Read(engine::FieldReader& r) override;
    void OnActivate(DialogTriggerArgs& args) override;
};

class DialogAction_SetAutoSkip_ForCurentSpeaker : public DialogAction {
public:
    bool isSkip = true;
    float skipDelay = 2;

    void Read(engine::FieldReader& r) override;
    void OnActivate(DialogTriggerArgs& args) override;
};

}  // namespace game
