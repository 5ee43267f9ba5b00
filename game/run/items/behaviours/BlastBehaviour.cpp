// The blasting items' cursor and the lightning tools' use.
#include "game/run/items/behaviours/BlastBehaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameSelectTileController.h"

namespace game {

// Drives the cursor tile while a blasting item is selected, and carries out a lightning tool's
// use. Selecting swaps the cursor's cell test and then runs the cursor-move step at once, so the
// sprite is right before the first move; deselecting undoes both. The virtual hooks for sprite,
// speed and charge let subclasses vary the look without repeating this logic.
void BlastBehaviour::Read(engine::FieldReader& r) {
    r.Field("bombSelectTileSprite", bombSelectTileSprite);
    r.Field("anim_dif_mult", anim_dif_mult);
    r.Field("anim_speed_mult", anim_speed_mult);
}

void BlastBehaviour::OnSelected(Args& args) {
    if (GameSelectTileController* cursor = CursorTile(args)) {
        GameMapRoomUnlockController* unlock = Unlock(args);
        // The lambda outlives this call, so it holds the controller pointer and not args; with no
        // controller it refuses every cell.
        cursor->SetPredicate_CanChectTile(
            [unlock](engine::Vec2Int cell) { return unlock && unlock->IsInMapRange(cell); });
    }
    OnTilePosChnaged(args);
}

void BlastBehaviour::OnDeselected(Args& args) {
    if (GameSelectTileController* cursor = CursorTile(args)) {
        cursor->SetPredicate_Default();
        cursor->ReturnToDefaultSprite();
    }
}

void BlastBehaviour::OnTilePosChnaged(Args& args) {
    GameSelectTileController* cursor = CursorTile(args);
    if (!cursor) return;
    const bool charged = !CursorNeedsCharge() || (args.item && args.item->curentCharge > 0);
    if (IsInMapRange(args) && charged)
        cursor->SetTileSprite(CursorSprite(), anim_dif_mult, CursorSpeed());
    else
        cursor->SetEmptySprite();
}

void LightningBehaviour::Read(engine::FieldReader& r) {
    BlastBehaviour::Read(r);
    r.Field("lightningObject", lightningObject);
    r.Field("destroyLightningTime", destroyLightningTime);
}

void LightningBehaviour::OnUse(Args& args) {
    std::shared_ptr<Explosion> explosion = Blast(args);
    // Blast is the subclass's choice of shape. The lightning is only decoration: without a
    // renderer or template it is left out and ItemUsed is still raised.
    explosion->Explode_Fake();
    ReturnCursor(args);
    ShowForAWhile(args, lightningObject, args.external.tilePos, destroyLightningTime, LightningRotation());
    ItemUsed.Invoke();
}

}  // namespace game
