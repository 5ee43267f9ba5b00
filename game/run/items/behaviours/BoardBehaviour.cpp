// The board behaviours' shared steps.
#include "game/run/items/behaviours/BoardBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/run/explosions/DestroyLater.h"
#include "game/run/explosions/ExplosionController.h"

namespace game {

// Gives use behaviours null-tolerant access to the board and the steps they share. HubPart follows
// a member pointer from the hub in the item's arguments to one of its parts, and yields null when
// there is no hub, so callers test just the part they asked for. The range and dig tests, the
// cursor helpers and the timed objects are built on these accessors and do nothing or answer false
// when their part is absent.
template <class T>
T* BoardBehaviour::HubPart(const Args& args, engine::Ref<T> MainGameLevelMapController::*part) {
    MainGameLevelMapController* main = args.external.mainGameController;
    return main ? (main->*part).Get() : nullptr;
}

GameMapRoomUnlockController* BoardBehaviour::Unlock(const Args& args) {
    return HubPart(args, &MainGameLevelMapController::GameMapRoomUnlockController);
}

GameTilemapController* BoardBehaviour::Marks(const Args& args) {
    return HubPart(args, &MainGameLevelMapController::GameTilemapController);
}

LevelMapRenderer* BoardBehaviour::Renderer(const Args& args) {
    return HubPart(args, &MainGameLevelMapController::LevelMapRenderer);
}

GameSelectTileController* BoardBehaviour::CursorTile(const Args& args) {
    return HubPart(args, &MainGameLevelMapController::GameSelectTileController);
}

const LevelMap* BoardBehaviour::Map(const Args& args) {
    auto* main = args.external.mainGameController;
    return main ? main->LevelMap.get() : nullptr;
}

bool BoardBehaviour::IsInMapRange(const Args& args) {
    const GameMapRoomUnlockController* unlock = Unlock(args);
    return unlock && unlock->IsInMapRange(args.external.tilePos);
}

// A missing unlock controller means no digging, while a missing marks controller merely drops the
// mark test. A covered cell that is already marked is refused even when it has an uncovered
// neighbour.
bool BoardBehaviour::CanDig(const Args& args) {
    const GameMapRoomUnlockController* unlock = Unlock(args);
    const GameTilemapController* marks = Marks(args);
    const engine::Vec2Int cell = args.external.tilePos;
    if (!unlock || unlock->IsUnlocked(cell)) return false;
    if (marks && marks->IsMarked(cell)) return false;
    return unlock->CanCheckToUnlock(cell);
}

// Only builds the explosion; the caller sets it off. Its controller is null when there is no hub,
// so code that uses the controller directly has to test it first. The range counts cells outwards
// from the target: a square of range 1 is 3 x 3, of range 3 it is 7 x 7.
std::shared_ptr<Explosion> BoardBehaviour::AimExplosion(const Args& args, int range,
                                                        Explosion::RangeType type, engine::Vec3 size) {
    auto explosion = std::make_shared<Explosion>();
    auto* main = args.external.mainGameController;
    explosion->ExplosionController = main ? ExplosionController::Of(*main) : nullptr;
    explosion->position = args.external.tilePos;
    explosion->range = range;
    explosion->type = type;
    explosion->size = size;
    return explosion;
}

void BoardBehaviour::ReturnCursor(const Args& args) {
    if (GameSelectTileController* cursor = CursorTile(args)) cursor->ReturnToDefaultSprite();
}

void BoardBehaviour::ShowCursorWhereUsable(Args& args, engine::Sprite* sprite) {
    GameSelectTileController* cursor = CursorTile(args);
    if (!cursor) return;
    // CanUse is virtual, so the cursor follows the subclass's own rule and cannot disagree with
    // what a use would accept.
    if (CanUse(args))
        cursor->SetTileSprite(sprite);
    else
        cursor->SetEmptySprite();
}

void BoardBehaviour::EndUse(const Args& args) {
    ReturnCursor(args);
    ItemUsed.Invoke();
}

void BoardBehaviour::ShowForAWhile(const Args& args, const engine::TemplateRef& object, engine::Vec2Int cell,
                                   float seconds, float rotation) {
    LevelMapRenderer* renderer = Renderer(args);
    if (!renderer || !object) return;
    engine::GameObject* shown = renderer->CreateObject(*object, cell);
    if (!shown) return;
    shown->transform().localRotation = rotation;
    // The coroutine is started on this behaviour, not on the object shown.
    StartCoroutine(DestroyLater(shown, seconds));
}

}  // namespace game
