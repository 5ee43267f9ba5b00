// The cursor tile's sprite and test.
#include "game/board/GameSelectTileController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/GameMapRoomUnlockController.h"

namespace game {

// Holds the cursor tile's current sprite and the test that tells whether a cell can be checked.
// Awake sets both to their defaults, normalSprite and a question to the room unlock controller;
// callers may replace either and go back with ReturnToDefaultSprite or SetPredicate_Default.
void GameSelectTileController::Read(engine::FieldReader& r) {
    r.Field("selectTile", selectTile);
    r.Field("normalSprite", normalSprite);
    r.Field("cantCheckSprite", cantCheckSprite);
    r.Field("EmptySprite", EmptySprite);
    r.Field("GameMapRoomUnlockController", GameMapRoomUnlockController);
}

void GameSelectTileController::Awake() {
    // A controller named in the content wins over the one found among the parents. The member
    // hides the type of the same name, so the type needs its game:: prefix.
    if (!GameMapRoomUnlockController)
        GameMapRoomUnlockController = GetComponentInParent<game::GameMapRoomUnlockController>();
    curentSprite = normalSprite.Get();
    SetPredicate_Default();
}

// Leaves the animation multipliers as they are, unlike the overload below.
void GameSelectTileController::SetTileSprite(const engine::Sprite* sprite) {
    curentSprite = sprite;
}

void GameSelectTileController::SetTileSprite(const engine::Sprite* sprite, float anim_dif_mult,
                                             float anim_speed_mult) {
    curentSprite = sprite;
    animDifMult = anim_dif_mult;
    animSpeedMult = anim_speed_mult;
}

void GameSelectTileController::ReturnToDefaultSprite() {
    SetTileSprite(normalSprite.Get(), 1, 1);
}

void GameSelectTileController::SetPredicate_CanChectTile(std::function<bool(engine::Vec2Int)> predicate) {
    CurentCheckFunc = std::move(predicate);
}

void GameSelectTileController::SetPredicate_Default() {
    // Captures this, so a copy of the function must not be called after the controller is gone.
    CurentCheckFunc = [this](engine::Vec2Int cell) { return Default_Check(cell); };
}

bool GameSelectTileController::Default_Check(engine::Vec2Int cell) const {
    // Without an unlock controller every cell fails the test.
    return GameMapRoomUnlockController && GameMapRoomUnlockController->CanCheckToUnlock(cell);
}

ENGINE_COMPONENT(GameSelectTileController);

}  // namespace game
