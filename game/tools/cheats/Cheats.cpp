// The three switched cheats.
#include "game/tools/cheats/Cheats.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// Implements the cheats as small hooks on the running game, each switched by its field of the
// cheats record. The gold and heart cheats add a listener that sets the pending change to 0 before
// it is applied, and keep the controller and the listener id so that Deactivate can remove it. The
// secret room cheat only sets a flag on the map renderer and keeps no state of its own. Without
// its target a cheat does nothing.
bool Cheat_InfGold::CanActivate(const CheatActivationData& data) const {
    return data.cheatsData && data.cheatsData->infGold;
}

void Cheat_InfGold::Activate(const CheatActivationData& data) {
    PlayerGoldController* gold = data.player ? data.player->goldController.Get() : nullptr;
    if (!gold) return;
    // Removes an earlier listener first; otherwise a second activation would overwrite its id and
    // leave it attached for good.
    Deactivate(data);
    gold_ = gold;
    gold->gold = kGold;
    // The amount was written straight to the field, so listeners are told of it here.
    gold->GoldChanged.Invoke(*gold);
    beforeSpend_ = gold->BeforeGoldRemove.Add(*this, [](PlayerGoldController::GoldEventArgs& e) {
        e.ammountChanged = 0;
    });
}

void Cheat_InfGold::Deactivate(const CheatActivationData&) {
    // An empty reference skips the removal, so this can be called for a cheat that was not
    // activated.
    if (PlayerGoldController* gold = gold_.Get()) gold->BeforeGoldRemove.Remove(beforeSpend_);
    gold_ = nullptr;
    beforeSpend_ = 0;
}

bool Cheat_InfHP::CanActivate(const CheatActivationData& data) const {
    return data.cheatsData && data.cheatsData->infHP;
}

void Cheat_InfHP::Activate(const CheatActivationData& data) {
    PlayerHPController* hearts = data.player ? data.player->playerHPController.Get() : nullptr;
    if (!hearts) return;
    Deactivate(data);
    hearts_ = hearts;
    beforeDamage_ = hearts->beforeTakeDamage.Add(*this, [](PlayerHPController::HpEventArgs& e) { e.change = 0; });
}

void Cheat_InfHP::Deactivate(const CheatActivationData&) {
    if (PlayerHPController* hearts = hearts_.Get()) hearts->beforeTakeDamage.Remove(beforeDamage_);
    hearts_ = nullptr;
    beforeDamage_ = 0;
}

LevelMapRenderer* Cheat_ShowRooms::Renderer(const CheatActivationData& data) {
    return data.main ? data.main->LevelMapRenderer.Get() : nullptr;
}

bool Cheat_ShowRooms::CanActivate(const CheatActivationData& data) const {
    return data.cheatsData && data.cheatsData->showRooms;
}

void Cheat_ShowRooms::Activate(const CheatActivationData& data) {
    if (LevelMapRenderer* renderer = Renderer(data)) renderer->renderSecretRoomsOnStart = true;
}

void Cheat_ShowRooms::Deactivate(const CheatActivationData& data) {
    if (LevelMapRenderer* renderer = Renderer(data)) renderer->renderSecretRoomsOnStart = false;
}

ENGINE_ASSET(Cheat_InfGold);
ENGINE_ASSET(Cheat_InfHP);
ENGINE_ASSET(Cheat_ShowRooms);

}  // namespace game
