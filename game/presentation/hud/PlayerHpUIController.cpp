// The hearts panel.
#include "game/presentation/hud/PlayerHpUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/player/HpObject.h"
#include "game/run/player/Player.h"

namespace game {

// Redraws the heart icons from the player's hearts on every health change, and plays animations on
// them by index. hpIcons, animators and the hearts list share that index, so a position means the
// same heart in all three. The flashes choose their icon by the sprite it shows, so they depend on
// UpdateHpUI having run first.
void PlayerHpUIController::Read(engine::FieldReader& r) {
    r.Field("hpIcons", hpIcons);
    r.Field("emptySprite", emptySprite);
    r.Field("armorSprite", armorSprite);
    r.Field("redSprite", redSprite);
}

void PlayerHpUIController::Start() {
    if (Player::instance) PlayerHPController = Player::instance->playerHPController;
    if (game::PlayerHPController* hearts = PlayerHPController.Get()) {
        // The icons are redrawn before the low-health check sets the pulse.
        hearts->onAnyHpChanged.Add(*this, [this](PlayerHPController::HpEventArgs&) {
            UpdateHpUI();
            CheckAnimForLow();
        });
        hearts->afterTakeDamage.Add(*this,
                                    [this](PlayerHPController::HpEventArgs& args) { OnTakeDamage(args); });
    }
    UpdateHpUI();
    animators.clear();
    // An icon that is missing or has no animator still adds a null entry, which keeps the indices
    // in step with hpIcons.
    for (const auto& icon : hpIcons)
        animators.emplace_back(icon ? icon->GetComponent<engine::Animator>() : nullptr);
}

bool PlayerHpUIController::Shown(size_t index) const {
    return index < hpIcons.size() && hpIcons[index] && hpIcons[index]->gameObject().activeSelf();
}

void PlayerHpUIController::UpdateHpUI() {
    // All icons are hidden first, so those past the current number of hearts stay hidden when
    // hearts are lost.
    for (const auto& icon : hpIcons)
        if (icon) icon->gameObject().SetActive(false);
    if (!PlayerHPController) return;
    const auto& hearts = PlayerHPController->hpObjects;
    // The shorter list sets the limit: with 5 hearts and 4 icons, the fifth heart isn't drawn.
    for (size_t i = 0; i < hearts.size() && i < hpIcons.size(); ++i) {
        if (!hpIcons[i]) continue;
        hpIcons[i]->gameObject().SetActive(true);
        hpIcons[i]->sprite = hearts[i]->sprite;
    }
}

void PlayerHpUIController::CheckAnimForLow() {
    int index = -1;
    const bool low = PlayerHPController && PlayerHPController->CheckIfLow(index);
    // Every animator is written, not just the low heart's, so a pulse stops when health rises or
    // the index moves.
    for (size_t i = 0; i < animators.size(); ++i)
        if (animators[i]) animators[i]->SetBool("Loop", low && static_cast<int>(i) == index);
}

void PlayerHpUIController::OnTakeDamage(const PlayerHPController::HpEventArgs& args) {
    if (args.change != 0) StartCoroutine(TakeDamageAnim());
}

engine::Routine PlayerHpUIController::TakeDamageAnim() {
    // Waiting for the end of the frame lets the health handlers put the new sprites on the icons
    // before they are compared, whichever event comes first.
    co_await engine::EndOfFrame{};
    // All visible empty hearts flash, including those emptied by earlier hits.
    for (size_t i = 0; i < hpIcons.size(); ++i)
        if (Shown(i) && hpIcons[i]->sprite.Get() == emptySprite.Get()) ActivateAnim(static_cast<int>(i));
}

void PlayerHpUIController::ActivateLastWith(const engine::Sprite* sprite) {
    // Testing before decrementing lets the unsigned index run down to 0 without wrapping: 3 icons
    // are visited as 2, 1, 0, and an empty list not at all.
    for (size_t i = hpIcons.size(); i-- > 0;)
        if (Shown(i) && hpIcons[i]->sprite.Get() == sprite) return ActivateAnim(static_cast<int>(i));
}

void PlayerHpUIController::ActivateAnim(int index) {
    // The animators list is empty until Start fills it, so an earlier call does nothing.
    if (index >= 0 && index < static_cast<int>(animators.size()) && animators[static_cast<size_t>(index)])
        animators[static_cast<size_t>(index)]->SetTrigger("Activate");
}

void PlayerHpUIController::ActivateAnimLoop(int index, bool isLoop) {
    if (index >= 0 && index < static_cast<int>(animators.size()) && animators[static_cast<size_t>(index)])
        animators[static_cast<size_t>(index)]->SetBool("Loop", isLoop);
}

ENGINE_COMPONENT(PlayerHpUIController);

}  // namespace game
