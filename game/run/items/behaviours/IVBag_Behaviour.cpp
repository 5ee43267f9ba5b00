// The blood-for-gold trinket.
#include "game/run/items/behaviours/IVBag_Behaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// Trades hearts for gold on the player in the item's arguments, and does nothing without a player.
// The damage is requested first, then one random amount is drawn, paid and handed to the HUD's
// transfer animation. Hearts, gold and HUD are each optional, so a missing one skips only its own
// step.
void IVBag_Behaviour::Read(engine::FieldReader& r) {
    r.Field("minGold", minGold);
    r.Field("maxGold", maxGold);
    r.Field("damageTaken", damageTaken);
}

void IVBag_Behaviour::NotSupported(const char* what) {
    engine::Log::Error(std::string("The trinket's use behaviour has no ") + what);
}

void IVBag_Behaviour::OnUse(Args& args) {
    Player* player = args.external.player;
    if (!player) return;
    if (PlayerHPController* hearts = player->playerHPController.Get()) {
        PlayerHPController::HpEventArgs damage(damageTaken, &gameObject());
        hearts->RequestTakeDamage(damage);
    }
    // The 1 is added so that maxGold itself can be drawn, as Range leaves out its upper bound: the
    // defaults 5 and 10 are passed as 5 and 11.
    const int amount = engine::Random::Global().Range(minGold, maxGold + 1);
    if (PlayerGoldController* gold = player->goldController.Get()) gold->AddGold(amount);
    // The player's own HUD is preferred; the world is searched only when the player has none set.
    if (IGameHud* ui = player->gameUIController ? player->gameUIController.Get() : IGameHud::Find(world()))
        ui->CreateTransferAnimation({ui->TrinketPanelWorldPosition(),
                                     ui->GoldCounterWorldPosition(),
                                     {0.5f, 0.5f, 0},
                                     {0.5f, 0.5f, 0},
                                     ui->GoldIcon(),
                                     nullptr},
                                    amount);
}

ENGINE_COMPONENT(IVBag_Behaviour);

}  // namespace game
