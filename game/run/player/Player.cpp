// The player root: its controllers and the board's actions.
#include "game/run/player/Player.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"
#include "game/run/player/PlayerItemsController.h"
#include "game/run/player/PlayerRoomRewardController.h"
#include "game/run/player/PlayerTrinketController.h"

namespace game {

// Ties the player's controllers together and passes the board's calls on to them. Waking publishes
// the player through a static pointer, then fills the controller references that the data left
// unset. Each board action goes straight to the inventory or the hearts with this player in its
// arguments, and does nothing when that controller is absent.
void Player::Read(engine::FieldReader& r) {
    r.Field("playerHPController", playerHPController);
    r.Field("itemsController", itemsController);
    r.Field("goldController", goldController);
    r.Field("trinketController", trinketController);
    r.Field("roomRewardController", roomRewardController);
}

void Player::Awake() {
    // The older player is destroyed and the pointer overwritten at once, so code that reads the
    // instance from here on reaches this player.
    if (instance && instance != this) world().Destroy(instance);
    instance = this;
    FillFromChildren(playerHPController);
    FillFromChildren(itemsController);
    FillFromChildren(goldController);
    FillFromChildren(trinketController);
    FillFromChildren(roomRewardController);
}

void Player::Start() {
    // A HUD that was already set is kept; otherwise this stays null when the scene has none.
    if (!gameUIController) gameUIController = IGameHud::Find(world());
}

void Player::OnDestroy() {
    // A replaced player may be destroyed after its successor has taken the pointer, so only the
    // current holder clears it.
    if (instance == this) instance = nullptr;
}

void Player::SwitchActiveItem(MainGameLevelMapController& main, engine::Vec2Int tilePos) {
    if (PlayerItemsController* items = itemsController.Get()) items->SwitchActiveItem({this, &main, tilePos});
}

void Player::UseCurentItem(MainGameLevelMapController& main, engine::Vec2Int tilePos) {
    if (PlayerItemsController* items = itemsController.Get()) items->UseItem({this, &main, tilePos});
}

void Player::UseCurentItem_Alt(MainGameLevelMapController& main, engine::Vec2Int tilePos) {
    if (PlayerItemsController* items = itemsController.Get()) items->UseItem_Alt({this, &main, tilePos});
}

void Player::HealToFullRedHP() {
    if (PlayerHPController* hearts = playerHPController.Get()) hearts->HealToFullRedHP();
}

void Player::AddAfterDeathListener(const engine::Object& owner, std::function<void()> listener) {
    // The wrapper drops the event arguments, so board code needs no knowledge of the hearts'
    // types.
    if (PlayerHPController* hearts = playerHPController.Get())
        hearts->afterDeath.Add(
            owner, [listener = std::move(listener)](PlayerHPController::DeathEventArgs&) { listener(); });
}

ENGINE_COMPONENT(Player);

}  // namespace game
