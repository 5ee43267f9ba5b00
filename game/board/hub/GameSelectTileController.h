// The cursor tile: a pulsing sprite on the cursor cell that turns into a warning sprite where the selected
// item cannot be used. Items set its sprite and its usability test while they are selected; by default the
// test is the dig test of the unlock grid. The cursor (-1,-1) hides the tile.
#pragma once

#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class GameLevelInputManager;
class GameMapRoomUnlockController;
class SelecTileAnim;

class GameSelectTileController : public engine::Component {
public:
    engine::Ref<engine::GameObject> selectTile;          // the cursor tile
    engine::Ref<SelecTileAnim> anim;                     // the tile's pulse, taken when created
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // found among the tile's children when created
    engine::AssetRef<engine::Sprite> normalSprite, cantCheckSprite, EmptySprite;
    engine::Ref<game::GameLevelInputManager> InputListener;  // the tile cursor; found when not set
    engine::Ref<game::GameMapRoomUnlockController> GameMapRoomUnlockController;  // a parent's when not set
    engine::Sprite* curentSprite = nullptr;  // shown while the test passes
    std::function<bool(engine::Vec2Int)> CurentCheckFunc;

    void Read(engine::FieldReader& r) override;

    // The sprite shown while the test passes; at once, unless the tile shows the warning (then at the next
    // update).
    void SetTileSprite(engine::Sprite* sprite);
    void SetTileSprite(engine::Sprite* sprite, float anim_dif_mult, float anim_speed_mult);
    void ReturnToDefaultSprite();
    void SetEmptySprite();
    void SetPredicate_CanChectTile(std::function<bool(engine::Vec2Int)> predicate);
    void SetPredicate_Default();
    // The dig test of the unlock grid.
    bool Default_Check(engine::Vec2Int cell) const;
    // Shows the tile on the cursor cell (hidden at (-1,-1)) with the sprite its test asks for.
    void UpdateSelectTile();
    void HideSelectTile() {}  // a tutorial step calls it; the tile follows the cursor instead

protected:
    void Awake() override;

private:
    void ShowUnlessWarning(engine::Sprite* sprite);
};

}  // namespace game
