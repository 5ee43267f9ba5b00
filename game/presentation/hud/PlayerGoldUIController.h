// The HUD's gold counter: it shows the player's gold and rolls towards every new amount one coin per
// `CountDelay` seconds; a coin icon that flies in makes it bounce. It starts at the gold the player has (a
// continued run with much gold shows it at once instead of counting up from nothing).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerGoldController;

class PlayerGoldUIController : public engine::Component {
public:
    engine::Ref<engine::Text> goldText;
    engine::Ref<game::PlayerGoldController> PlayerGoldController;  // the player's, taken when it starts
    float CountDelay = 0.05f;
    float delay = 0;
    int goldCount = 0;  // the number shown
    bool needChange = false;
    int targetCount = 0;                     // the gold to reach
    engine::Ref<engine::Animator> animator;  // among its children when it starts

    void Read(engine::FieldReader& r) override;

    void UpdateText(const game::PlayerGoldController& gold);
    // The arrival reaction of a flying coin.
    void ActivateAnimator();

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
};

}  // namespace game
