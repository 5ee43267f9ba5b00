// The cursor tile: the sprite on the cursor cell and the usability test that picks between the item's cursor
// sprite and the warning sprite. Items set its sprite and test while they are selected.
//
// Minimal for now: it keeps the sprite, the animation factors and the test that items set, and the tile
// object that the board hub shows and hides. Its owner completes the drawing (following the cursor, the
// warning sprite, the pulse).
#pragma once

#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

class GameMapRoomUnlockController;

class GameSelectTileController : public engine::Component {
public:
    engine::Ref<engine::GameObject> selectTile;  // the cursor tile
    engine::AssetRef<engine::Sprite> normalSprite, cantCheckSprite, EmptySprite;
    engine::Ref<game::GameMapRoomUnlockController> GameMapRoomUnlockController;
    const engine::Sprite* curentSprite = nullptr;  // shown while the test passes
    std::function<bool(engine::Vec2Int)> CurentCheckFunc;
    float animDifMult = 1, animSpeedMult = 1;  // the pulse factors an item asked for

    void Read(engine::FieldReader& r) override;

    void SetTileSprite(const engine::Sprite* sprite);
    void SetTileSprite(const engine::Sprite* sprite, float anim_dif_mult, float anim_speed_mult);
    void ReturnToDefaultSprite();
    void SetEmptySprite() { curentSprite = EmptySprite.Get(); }
    void SetPredicate_CanChectTile(std::function<bool(engine::Vec2Int)> predicate);
    void SetPredicate_Default();
    // The dig test of the unlock grid.
    bool Default_Check(engine::Vec2Int cell) const;

protected:
    void Awake() override;
};

}  // namespace game
