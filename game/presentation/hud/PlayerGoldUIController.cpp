// The gold counter.
#include "game/presentation/hud/PlayerGoldUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"

namespace game {

// Keeps two numbers, the gold shown and the gold to reach. A gold event only moves the target
// through UpdateText; Update then walks the shown number towards it in single steps, and Show
// writes it out. While they agree, needChange is false and Update does nothing.
void PlayerGoldUIController::Read(engine::FieldReader& r) {
    r.Field("goldText", goldText);
    r.Field("CountDelay", CountDelay);
}

void PlayerGoldUIController::Start() {
    if (Player::instance) PlayerGoldController = Player::instance->goldController;
    if (game::PlayerGoldController* gold = PlayerGoldController.Get()) {
        gold->GoldChanged.Add(*this, [this](game::PlayerGoldController& g) { UpdateText(g); });
        goldCount = targetCount = gold->gold;
    }
    needChange = false;
    Show();
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void PlayerGoldUIController::UpdateText(const game::PlayerGoldController& gold) {
    targetCount = gold.gold;
    // A target that returns to the number shown ends the roll at once.
    needChange = targetCount != goldCount;
}

void PlayerGoldUIController::Update() {
    if (!needChange) return;
    // Requested before the delay check, so that the waiting frames ask for the next frame too.
    world().RequestFrame();  // the shown gold counts towards the real one
    // The step comes in a later frame than the one that uses up the delay, so at most one coin is
    // counted per frame.
    if (delay > 0) {
        delay -= time().deltaTime;
        return;
    }
    delay = CountDelay;
    // From 10 to 12 the steps show 11 and 12, and a third pass finds them equal and stops the
    // roll.
    if (goldCount == targetCount) {
        needChange = false;
        return;
    }
    goldCount += goldCount < targetCount ? 1 : -1;
    Show();
}

void PlayerGoldUIController::Show() {
    if (goldText) goldText->SetText(std::to_string(goldCount));
}

void PlayerGoldUIController::ActivateAnimator() {
    if (animator) animator->SetTrigger("Activate");
}

ENGINE_COMPONENT(PlayerGoldUIController);

}  // namespace game
