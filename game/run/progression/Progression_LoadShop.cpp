// The shop step.
#include "game/run/progression/Progression_LoadShop.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/progression/GameProgressionController.h"
#include "game/run/progression/OneTimeListener.h"
#include "game/run/shop/ShopRoomController.h"

namespace game {

// Opens the shop once the base step reports the end of the fade-in, and ties the shop's closing to
// the next step.
void Progression_LoadShop::OpenRoom(GameProgressionController& progression) {
    ShopRoomController* shop = progression.ShopRoomController.Get();
    if (!shop) return;
    // Hooked up before the window exists, so no close can be missed.
    AddOneTimeListener(shop->OnClose, progression, [&progression] { progression.LoadNextStep(); });
    shop->CreateShopWindow();
}

ENGINE_ASSET(Progression_LoadShop);

}  // namespace game
