// The pickaxe.
#include "game/run/items/behaviours/Pickaxe_Behaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/run/items/ItemBuses.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

void Pickaxe_Behaviour::Read(engine::FieldReader& r) {
    r.Field("damageOnItemMiss", damageOnItemMiss);
    r.Field("smokePrefab", smokePrefab);
    r.Field("PickAxesSlectTileSprite", PickAxesSlectTileSprite);
}

void Pickaxe_Behaviour::Start() {
    main = MainGameLevelMapController::Instance;
}

bool Pickaxe_Behaviour::CanUse(Args& args) {
    return CanDig(args);
}

void Pickaxe_Behaviour::OnUse(Args& args) {
    // `main` is set here as well because the result handler gets only the explosion and its
    // result, not `args`.
    if (!main) main = args.external.mainGameController;  // an item added this frame has not started yet
    std::shared_ptr<Explosion> explosion = AimExplosion(args, 0, Explosion::RangeType::square);
    // Kept in the field for the result handler, which charges the miss. It is taken again at each
    // use and may be null; a miss then costs nothing.
    playerHPController = args.external.player ? args.external.player->playerHPController : nullptr;
    // Hooked before the fake explosion runs, so the handler is in place when the result is
    // reported.
    explosion->onAfterExplosion.Add(
        *this, [this](Explosion& e, ExplosionResult& r) { Explosion_onAfterExplosion(e, r); });
    explosion->Explode_Fake();
    ShowForAWhile(args, smokePrefab, explosion->position, 0.8f);
    EndUse(args);
}

void Pickaxe_Behaviour::Explosion_onAfterExplosion(Explosion&, ExplosionResult& result) {
    // No secret room uncovered is a miss: with `damageOnItemMiss` at 1 it requests one heart of
    // damage. A hit skips both the sound and the damage.
    if (result.secretRoomsUnlocked <= 0) {
        ItemBuses::MineSound.Invoke();
        if (PlayerHPController* hearts = playerHPController.Get()) {
            PlayerHPController::HpEventArgs damage(damageOnItemMiss, &gameObject());
            hearts->RequestTakeDamage(damage);
        }
    }
    // Outside the miss branch on purpose: a cell that has been dug must not keep a flag, hit or
    // miss. `areaHit` may hold cells without a flag, and they get the same call.
    if (MainGameLevelMapController* hub = main.Get(); hub && hub->GameTilemapController)
        for (engine::Vec2Int cell : result.areaHit) hub->GameTilemapController->RemoveFlag(cell);
}

void Pickaxe_Behaviour::OnAlternativeUse(Args& args) {
    if (GameTilemapController* marks = Marks(args)) {
        // While another flag kind can be placed the cell advances, and after the second kind the
        // flag is removed. The event below is raised even when there are no marks to change.
        if (marks->CanPlaceFlag(args.external.tilePos))
            marks->AddFlag(args.external.tilePos);
        else
            marks->RemoveFlag(args.external.tilePos);
    }
    ItemUsed_Alt.Invoke();
}

void Pickaxe_Behaviour::OnTilePosChnaged(Args& args) {
    ShowCursorWhereUsable(args, PickAxesSlectTileSprite.Get());
}

ENGINE_COMPONENT(Pickaxe_Behaviour);

}  // namespace game
