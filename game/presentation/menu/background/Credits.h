// The credits roll, started from a menu button: MainMenuCreditsIntiation creates the credits from their
// template under itself; GameCreditsController scrolls the roll (anchored at the middle of the screen, its
// lines below its top) up until the last line has reached the middle, waits `endTime` seconds and ends the
// credits. The exit button (shown with
// `showExitButton`) ends them at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class InputListener;

class GameCreditsController : public engine::Component {
public:
    float normalSpeed = 1;  // canvas units a second
    float fastSpeed = 5;    // not read
    bool showExitButton = true;
    engine::Ref<engine::RectTransform> LastElement;  // the last line of the roll
    float endCreditsPosition = 0;                    // the roll's height at which the last line is in place
    float endTime = 2;                               // seconds the end stays
    bool isWorking = true;
    engine::Ref<InputListener> inputListener;   // takes the input from the menu while the credits run
    engine::Ref<engine::GameObject> CreditsHolder;  // ended with the credits
    engine::Ref<engine::GameObject> ExitButton;

    void Read(engine::FieldReader& r) override;
    void EndCredits();

protected:
    void Start() override;
    void Update() override;
};

class MainMenuCreditsIntiation : public engine::Component {
public:
    engine::TemplateRef credits_prefab;
    engine::Ref<engine::Button> button;  // starts the credits on its click

    void Read(engine::FieldReader& r) override;
    void StartCredits();

protected:
    void Awake() override;
};

}  // namespace game
