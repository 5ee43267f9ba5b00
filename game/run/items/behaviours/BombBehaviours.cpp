// The two real bombs.
#include "game/run/items/behaviours/BombBehaviours.h"

#include "engine/core/TypeRegistry.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

// Both bombs aim a square blast at the cursor cell, set it off and end the use through EndUse; the
// big one then removes itself from the player's inventory.
void SmallBomb_Behaviour::OnUse(Args& args) {
    AimExplosion(args, 1, Explosion::RangeType::square, {2, 2, 1})->Explode();
    EndUse(args);
}

void BigBomb_Behaviour::OnUse(Args& args) {
    AimExplosion(args, 3, Explosion::RangeType::square, {3, 3, 1})->Explode();
    EndUse(args);
    // Removal comes last, once the cursor is back and ItemUsed has been raised.
    if (Player* player = args.external.player; player && player->itemsController)
        player->itemsController->RemoveItem(args.item, args.external);
}

ENGINE_COMPONENT(SmallBomb_Behaviour);
ENGINE_COMPONENT(BigBomb_Behaviour);

}  // namespace game
