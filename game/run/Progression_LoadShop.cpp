// The shop step.
#include "game/run/Progression_LoadShop.h"

#include "engine/core/TypeRegistry.h"
#include "game/foundation/MainLocalizationController.h"
#include "game/run/GameProgressionController.h"
#include "game/run/OneTimeListener.h"
#include "game/run/ShopRoomController.h"

namespace game {

void Progression_LoadShop::DoAction(GameProgressionController& progression, MainGameLevelMapController*) {
    controller = &progression;
    AddOneTimeListener(progression.transitionFadeInEnd, progression, [](GameProgressionController& p) {
        ShopRoomController* shop = p.ShopRoomController.Get();
        if (!shop) return;
        AddOneTimeListener(shop->OnClose, p, [&p] { p.LoadNextStep(); });
        shop->CreateShopWindow();
    });
}

std::string Progression_LoadShop::GetTransitionName(GameProgressionController&) {
    return MainLocalizationController::GetString(kTextKey);
}

ENGINE_ASSET(Progression_LoadShop);

}  // namespace game
