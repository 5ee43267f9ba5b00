// The currency icon's flight.
#include "game/presentation/wallet/CurrencyTransferUIController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/hud/TransferAnimationUIObject.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/ui/MainMobileGameUIManager.h"

namespace game {

// Works out the two ends of a flight, creates the icon under the canvas and hands the movement
// over to the icon. No state of a flight is kept here, so each StartTransfer call sends a separate
// icon.
void CurrencyTransferUIController::Read(engine::FieldReader& r) {
    r.Field("useSelfForStart", useSelfForStart);
    r.Field("isForSpending", isForSpending);
    r.Field("CurencyType", CurencyType);
    r.Field("obj_prefab", obj_prefab);
    r.Field("overrideCurencyCounter", overrideCurencyCounter);
    r.Field("newCurencyCounter", newCurencyCounter);
}

void CurrencyTransferUIController::StartTransfer() {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    engine::GameObject* counter = nullptr;
    // With the override on and no counter set, nothing flies; the registered counter is not used
    // instead.
    if (overrideCurencyCounter)
        counter = newCurencyCounter.Get();
    else if (CurencyUICounter* registered = MainMobileGameUIManager::GetCurencyCounter(CurencyType))
        counter = &registered->gameObject();
    if (!obj_prefab || !canvas || !counter) return;

    // With this object at x 0 and the counter at x 10, earning flies from 0 to 10 and spending
    // from 10 to 0.
    const engine::Vec3 from = isForSpending ? counter->transform().position() : transform().position();
    const engine::Vec3 to = isForSpending ? transform().position() : counter->transform().position();
    auto* icon = world().Instantiate<TransferAnimationUIObject>(*obj_prefab, &canvas->gameObject());
    if (!icon) return;
    // StartTransfer is given only the end and the scale, so the icon must already stand at its
    // start.
    icon->transform().SetPosition(from);
    icon->StartTransfer(to, icon->transform().localScale);
}

ENGINE_COMPONENT(CurrencyTransferUIController);

}  // namespace game
