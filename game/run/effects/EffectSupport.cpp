// The item effects' shared steps.
#include "game/run/effects/EffectSupport.h"

#include "engine/core/World.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/items/ItemBuses.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/progression/GameProgressionController.h"

namespace game {

// Finds the parts of the run that effects work on, and passes their icons, pop-ups and sounds on.
// The player and hub come from the arguments or, failing that, from the global instances, and are
// fixed at construction; the accessors read through them at each call. A missing link gives null,
// so callers need to test only the final result. The helpers at the end do nothing when the HUD,
// template or clip they need is absent.
EffectParts::EffectParts(const Item::ItemInternalEventArgs& args)
    : player(args.external.player ? args.external.player : Player::instance),
      hub(args.external.mainGameController ? args.external.mainGameController
                                           : MainGameLevelMapController::Instance) {}

PlayerHPController* EffectParts::hearts() const {
    return player ? player->playerHPController.Get() : nullptr;
}

PlayerGoldController* EffectParts::gold() const {
    return player ? player->goldController.Get() : nullptr;
}

PlayerItemsController* EffectParts::items() const {
    return player ? player->itemsController.Get() : nullptr;
}

PlayerRoomRewardController* EffectParts::reward() const {
    return player ? player->roomRewardController.Get() : nullptr;
}

IGameHud* EffectParts::hud() const {
    // The player's own HUD comes first, then a search of the player's world; without a player
    // there is no world to search.
    if (player && player->gameUIController) return player->gameUIController.Get();
    return player ? IGameHud::Find(player->world()) : nullptr;
}

LevelMap* EffectParts::map() const {
    // A bare pointer that does not keep the map alive: code that waits must ask again, as
    // Duplicator_Effect::Repeat does through the hub.
    return hub ? hub->LevelMap.get() : nullptr;
}

GameMapRoomUnlockController* EffectParts::unlock() const {
    return hub ? hub->GameMapRoomUnlockController.Get() : nullptr;
}

GameTilemapController* EffectParts::marks() const {
    return hub ? hub->GameTilemapController.Get() : nullptr;
}

LevelMapRenderer* EffectParts::renderer() const {
    return hub ? hub->LevelMapRenderer.Get() : nullptr;
}

ExplosionController* EffectParts::explosions() const {
    return hub ? ExplosionController::Of(*hub) : nullptr;
}

GameProgressionController* RunProgression() {
    return GameProgressionController::Instance;
}

ItemPoolController* RunPools() {
    // Null both before a progression exists and when it has no pool controller.
    return RunProgression() ? RunProgression()->ItemPoolController.Get() : nullptr;
}

ShopRoomController* RunShop() {
    return RunProgression() ? RunProgression()->ShopRoomController.Get() : nullptr;
}

void FlyFromItem(IGameHud* hud, const Item& item, engine::Vec3 destination, const engine::Template* prefab,
                 engine::Vec3 scale, int count) {
    if (!hud || !prefab || count <= 0) return;
    // The start point is read now, and one request covers all `count` icons.
    hud->CreateTransferAnimation({hud->PassiveItemWorldPosition(item), destination, scale, scale, prefab, nullptr},
                                 count);
}

void ShowItemPopup(IGameHud* hud, const engine::TemplateRef& element, const std::vector<Item*>& items,
                   bool useItemDesc, int descId) {
    if (hud && element) hud->ShowItemPopup(*element, items, useItemDesc, descId);
}

void PlayEffectSound(const engine::AssetRef<engine::AudioClip>& clip) {
    // Sent as an event, so effects need no reference to whatever plays the sound.
    if (clip) ItemBuses::EffectSound.Invoke(*clip);
}

}  // namespace game
