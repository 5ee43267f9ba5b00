// The cursor tile.
#include "game/board/hub/GameSelectTileController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/board/views/SelecTileAnim.h"
#include "game/input/GameLevelInputManager.h"

namespace game {

// Moves the cursor tile to the cell under the cursor and chooses its sprite. Awake collects the
// parts and subscribes to the input manager, so a change of cursor cell runs UpdateSelectTile,
// which asks CurentCheckFunc about the cell and shows either curentSprite or the warning. The
// sprite setters store their sprite in curentSprite, where the next update finds it, and show it
// early only if the warning is not up. A predicate set by an item stays in force until another
// replaces it or SetPredicate_Default restores the dig test.
void GameSelectTileController::Read(engine::FieldReader& r) {
    r.Field("selectTile", selectTile);
    r.Field("normalSprite", normalSprite);
    r.Field("cantCheckSprite", cantCheckSprite);
    r.Field("EmptySprite", EmptySprite);
    r.Field("InputListener", InputListener);
    r.Field("GameMapRoomUnlockController", GameMapRoomUnlockController);
}

void GameSelectTileController::Awake() {
    if (selectTile) {
        spriteRenderer = selectTile->GetComponentInChildren<engine::SpriteRenderer>(true);
        anim = selectTile->GetComponent<SelecTileAnim>();
    }
    if (!GameMapRoomUnlockController)
        GameMapRoomUnlockController = GetComponentInParent<game::GameMapRoomUnlockController>();
    if (!InputListener) {  // the tile cursor of the board hub above, else the scene's
        auto* main = GetComponentInParent<MainGameLevelMapController>();
        InputListener = main ? main->gameObject().GetComponentInChildren<GameLevelInputManager>(true)
                             : world().FindObjectOfType<GameLevelInputManager>(true);
    }
    if (InputListener) InputListener->TilePositionChanged.Add(*this, [this] { UpdateSelectTile(); });
    curentSprite = normalSprite.Get();
    SetPredicate_Default();
}

void GameSelectTileController::ShowUnlessWarning(engine::Sprite* sprite) {
    curentSprite = sprite;
    // Compares with what the renderer shows now, without running the test again. Overwriting the
    // warning here would make an unusable cell look usable until the next update. With no
    // cantCheckSprite set there is no warning to protect, so the sprite goes up at once.
    if (spriteRenderer && (!cantCheckSprite || spriteRenderer->sprite.Get() != cantCheckSprite.Get()))
        spriteRenderer->sprite = sprite;
}

void GameSelectTileController::SetTileSprite(engine::Sprite* sprite) {
    ShowUnlessWarning(sprite);
}

void GameSelectTileController::SetTileSprite(engine::Sprite* sprite, float anim_dif_mult,
                                             float anim_speed_mult) {
    ShowUnlessWarning(sprite);
    if (anim) anim->SetAnimParams(anim_dif_mult, anim_speed_mult);
}

void GameSelectTileController::ReturnToDefaultSprite() {
    ShowUnlessWarning(normalSprite.Get());
    if (anim) anim->SetAnimParams_default();
}

void GameSelectTileController::SetEmptySprite() {
    ShowUnlessWarning(EmptySprite.Get());
    // Unlike the other setters, this one runs the test straight away, so the tile is right even if
    // the cursor does not move.
    UpdateSelectTile();
}

void GameSelectTileController::SetPredicate_CanChectTile(std::function<bool(engine::Vec2Int)> predicate) {
    CurentCheckFunc = std::move(predicate);
}

void GameSelectTileController::SetPredicate_Default() {
    CurentCheckFunc = [this](engine::Vec2Int cell) { return Default_Check(cell); };
}

bool GameSelectTileController::Default_Check(engine::Vec2Int cell) const {
    // With no unlock controller every cell fails.
    return GameMapRoomUnlockController && GameMapRoomUnlockController->CanCheckToUnlock(cell);
}

void GameSelectTileController::UpdateSelectTile() {
    if (!selectTile || !InputListener) return;
    const engine::Vec2Int cursor = InputListener->CurentTileMousePosition;
    // A negative coordinate hides it; a cell beyond the board's far edges still shows it.
    selectTile->SetActive(cursor.x >= 0 && cursor.y >= 0);
    selectTile->transform().SetPosition(InputListener->curentCellCeneter);
    // Without an unlock controller the sprite is left alone, even if an item has set its own
    // predicate. An empty predicate counts as a failed test and gives the warning.
    if (GameMapRoomUnlockController && spriteRenderer)
        spriteRenderer->sprite =
            CurentCheckFunc && CurentCheckFunc(cursor) ? curentSprite : cantCheckSprite.Get();
}

ENGINE_COMPONENT(GameSelectTileController);

}  // namespace game
