// The shop step.
#include "game/run/Progression_LoadShop.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/GameProgressionController.h"
#include "game/run/OneTimeListener.h"
#include "game/run/ShopRoomController.h"

namespace game {

// Opens the shop window and moves the run to its next step when the shop closes.
void Progression_LoadShop::OpenRoom(GameProgressionController& progression) {
    ShopRoomController* shop = progression.ShopRoomController.Get();
    if (!shop) return;
    // Registered before the window is created, so an early OnClose is not missed.
    AddOneTimeListener(shop->OnClose, progression, [&progression] { progression.LoadNextStep(); });
    shop->CreateShopWindow();
}

ENGINE_ASSET(Progression_LoadShop);

}  // namespace game
