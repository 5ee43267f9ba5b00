// The credits roll.
#include "game/presentation/menu/background/Credits.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/input/InputListener.h"

namespace game {

void GameCreditsController::Read(engine::FieldReader& r) {
    r.Field("normalSpeed", normalSpeed);
    r.Field("fastSpeed", fastSpeed);
    r.Field("showExitButton", showExitButton);
    r.Field("LastElement", LastElement);
    r.Field("endTime", endTime);
    r.Field("inputListener", inputListener);
    r.Field("CreditsHolder", CreditsHolder);
    r.Field("ExitButton", ExitButton);
}

// The roll is anchored at the middle of the screen and moves up from below it: it is done when its last line
// has come up to the middle.
void GameCreditsController::Start() {
    if (ExitButton) {
        ExitButton->SetActive(showExitButton);
        if (auto* button = ExitButton->GetComponent<engine::Button>())
            button->onClick.Add(*this, [this] { EndCredits(); });
    }
    if (LastElement) endCreditsPosition = -LastElement->anchoredPosition.y;
}

void GameCreditsController::Update() {
    auto* roll = GetComponent<engine::RectTransform>();
    if (isWorking) {
        if (!roll) return;
        roll->anchoredPosition.y += normalSpeed * time().deltaTime;
        if (roll->anchoredPosition.y >= endCreditsPosition) isWorking = false;
        return;
    }
    endTime -= time().deltaTime;
    if (endTime < 0)
        EndCredits();
    else
        world().RequestFrameIn(endTime);  // they close on time on the still last lines too
}

void GameCreditsController::EndCredits() {
    if (CreditsHolder) world().Destroy(CreditsHolder.Get());
}

void MainMenuCreditsIntiation::Read(engine::FieldReader& r) {
    r.Field("credits_prefab", credits_prefab);
    r.Field("button", button);
}

void MainMenuCreditsIntiation::Awake() {
    if (button) button->onClick.Add(*this, [this] { StartCredits(); });
}

void MainMenuCreditsIntiation::StartCredits() {
    if (credits_prefab) world().Instantiate(*credits_prefab, &gameObject());
}

ENGINE_COMPONENT(GameCreditsController);
ENGINE_COMPONENT(MainMenuCreditsIntiation);

}  // namespace game
