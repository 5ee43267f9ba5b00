// A flying icon.
#include "game/presentation/hud/TransferAnimationUIObject.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/hud/GameUIController.h"
#include "game/presentation/hud/PlayerGoldUIController.h"
#include "game/presentation/hud/PlayerHpUIController.h"

namespace game {

// Flies an icon to a target and lets the HUD react to its arrival. The object idles until
// StartTransfer sets the target, the end scale and the flag that Update checks. Update then moves
// and scales it frame by frame; on arrival it raises onTargetReached, calls OnTarget and destroys
// its own game object.
void TransferAnimationUIObject::Read(engine::FieldReader& r) {
    r.Field("SpriteRenderer", SpriteRenderer);
    r.Field("speed", speed);
    r.Field("scaleChangeSpeed", scaleChangeSpeed);
    r.Field("behaviourType", behaviourType);
    r.Field("destinationDistance", destinationDistance);
}

void TransferAnimationUIObject::Awake() {
    if (!SpriteRenderer) SpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void TransferAnimationUIObject::StartTransfer(engine::Vec3 target, engine::Vec3 scale) {
    destination = target;
    endScale = scale;
    isTransfering = true;
}

void TransferAnimationUIObject::Update() {
    if (!isTransfering) return;
    // An icon in flight asks for a frame on each update; an idle one has already returned above.
    world().RequestFrame();
    const float dt = time().deltaTime;
    engine::Transform& t = transform();
    const engine::Vec3 position = t.position();
    // Moves by a share of the remaining way: with speed 4 and a frame of 0.1 s the share is 0.4,
    // so 10 units left become 6, then 3.6. The clamp makes a frame longer than 0.25 s land on the
    // target instead of overshooting it.
    const engine::Vec3 next = position + (destination - position) * std::clamp(speed * dt, 0.0f, 1.0f);
    t.SetPosition(next);
    t.localScale = t.localScale + (endScale - t.localScale) * std::clamp(scaleChangeSpeed * dt, 0.0f, 1.0f);
    // Shrinking steps approach the target without quite meeting it, so the radius is what ends the
    // flight. The scale is not checked: a slow scaleChangeSpeed can leave the icon short of
    // endScale when it goes.
    if ((destination - next).Length() > destinationDistance) return;
    // Cleared before the listeners run, so another Update before the object is gone cannot report
    // the arrival twice.
    isTransfering = false;
    onTargetReached.Invoke();
    OnTarget();
    world().Destroy(&gameObject());
}

// Health and armor both go to the health panel, through different calls. A missing HUD or panel
// skips the reaction, and the caller still destroys the icon.
void TransferAnimationUIObject::OnTarget() {
    GameUIController* ui = GameUIController::Instance;
    if (!ui) return;
    switch (behaviourType) {
        case BehaviourType::hp:
            if (ui->playerHpUIController) ui->playerHpUIController->OnRedHPGain();
            break;
        case BehaviourType::gold:
            if (ui->playerGoldUIController) ui->playerGoldUIController->ActivateAnimator();
            break;
        case BehaviourType::armor:
            if (ui->playerHpUIController) ui->playerHpUIController->OnArmorGain();
            break;
        case BehaviourType::none:
            break;
    }
}

ENGINE_COMPONENT(TransferAnimationUIObject);

}  // namespace game
