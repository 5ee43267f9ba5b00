// The gold-paid dig.
#include "game/run/items/behaviours/MagicFingers_Behaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/run/items/ItemBuses.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"

namespace game {

namespace {
// Lets the player dig one cell for gold. CanUse decides both whether a use is accepted and,
// through ShowCursorWhereUsable, whether the cursor shows its sprite, so the cursor also goes
// empty when the gold runs short. GoldOf gives null without a player or gold controller, which
// makes the tool unusable.
PlayerGoldController* GoldOf(const ItemUseBehaviour::Args& args) {
    return args.external.player ? args.external.player->goldController.Get() : nullptr;
}
}  // namespace

void MagicFingers_Behaviour::Read(engine::FieldReader& r) {
    r.Field("cost", cost);
    r.Field("selectTile", selectTile);
}

bool MagicFingers_Behaviour::CanUse(Args& args) {
    const GameMapRoomUnlockController* unlock = Unlock(args);
    const PlayerGoldController* gold = GoldOf(args);
    const engine::Vec2Int cell = args.external.tilePos;
    // Unlike CanDig, this does not look at marks, so a marked cell can still be chosen.
    return unlock && !unlock->IsUnlocked(cell) && unlock->CanCheckToUnlock(cell) && gold &&
           gold->CanSpendGold(cost);
}

void MagicFingers_Behaviour::OnUse(Args& args) {
    // The price is taken before the blast, without asking CanSpendGold again; that test belongs to
    // CanUse.
    if (PlayerGoldController* gold = GoldOf(args)) gold->RemoveGold(cost);
    AimExplosion(args, 0, Explosion::RangeType::square)->Explode_Fake();
    ItemBuses::MineSound.Invoke();
    EndUse(args);
}

void MagicFingers_Behaviour::OnTilePosChnaged(Args& args) {
    ShowCursorWhereUsable(args, selectTile.Get());
}

ENGINE_COMPONENT(MagicFingers_Behaviour);

}  // namespace game
