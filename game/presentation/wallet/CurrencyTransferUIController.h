// Flies a currency icon between this object and the matching wallet counter: from here to the counter when
// the player earns (the reward windows), from the counter to here when the player spends. The icon is made
// from `obj_prefab` under the nearest canvas above this object and keeps its size on the way.
//   {"type": "CurrencyTransferUIController", "CurencyType": "money", "obj_prefab": "ui/MoneyIcon"}
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/meta/wallet/MainCurencyController.h"

namespace game {

class CurrencyTransferUIController : public engine::Component {
public:
    bool useSelfForStart = true;  // not read: the icon always starts or ends here
    bool isForSpending = false;
    MainCurencyController::CurencyType CurencyType = MainCurencyController::CurencyType::money;
    engine::TemplateRef obj_prefab;  // a TransferAnimationUIObject
    bool overrideCurencyCounter = false;
    engine::Ref<engine::GameObject> newCurencyCounter;  // the other end, with `overrideCurencyCounter`

    void Read(engine::FieldReader& r) override;

    // Sends one icon on its way; nothing without a template, a canvas or a counter to fly to or from.
    void StartTransfer();
};

}  // namespace game
