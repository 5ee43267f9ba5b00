// The HUD's hearts: one icon per heart slot, left to right, in the hearts' order (red, empty, blue); the last
// heart pulses while it is the only one left, emptied hearts flash when damage is taken, and a heart icon
// that flies in makes the last red (or blue) heart flash.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

class PlayerHpUIController : public engine::Component {
public:
    engine::Ref<game::PlayerHPController> PlayerHPController;  // the player's, taken when it starts
    std::vector<engine::Ref<engine::Image>> hpIcons;
    std::vector<engine::Ref<engine::Animator>> animators;  // one per icon, taken when it starts
    engine::AssetRef<engine::Sprite> emptySprite, armorSprite, redSprite;

    void Read(engine::FieldReader& r) override;

    void UpdateHpUI();
    void CheckAnimForLow();
    void OnTakeDamage(const PlayerHPController::HpEventArgs& args);
    // Arrival reactions of flying heart icons.
    void OnRedHPGain() { ActivateLastWith(redSprite.Get()); }
    void OnArmorGain() { ActivateLastWith(armorSprite.Get()); }
    void ActivateAnim(int index);
    void ActivateAnimLoop(int index, bool isLoop);

protected:
    void Start() override;

private:
    engine::Routine TakeDamageAnim();
    void ActivateLastWith(const engine::Sprite* sprite);
    bool Shown(size_t index) const;
};

}  // namespace game
