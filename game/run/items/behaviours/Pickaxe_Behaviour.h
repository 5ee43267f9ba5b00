// The pickaxe, the basic tool: it digs one covered, unmarked cell next to an uncovered one. A hit uncovers
// the secret room there and costs nothing; a miss marks the cell as dug, plays the mine sound and costs
// `damageOnItemMiss` hearts. Either way a flag on the dug cell goes. Its alternative use cycles a flag on the
// cell: none, the first kind, the second kind, none (free, on any cell of the board).
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class MainGameLevelMapController;
class PlayerHPController;

class Pickaxe_Behaviour : public BoardBehaviour {
public:
    engine::Ref<game::PlayerHPController> playerHPController;  // the player's hearts, taken at each use
    int damageOnItemMiss = 1;
    engine::TemplateRef smokePrefab;
    engine::AssetRef<engine::Sprite> PickAxesSlectTileSprite;
    engine::Ref<MainGameLevelMapController> main;  // taken when the behaviour starts

    void Read(engine::FieldReader& r) override;

    bool CanUse(Args& args) override;
    void OnUse(Args& args) override;
    void OnSelected(Args& args) override { OnTilePosChnaged(args); }
    void OnDeselected(Args& args) override { ReturnCursor(args); }
    void OnAlternativeUse(Args& args) override;
    void OnTilePosChnaged(Args& args) override;

protected:
    void Start() override;

private:
    void Explosion_onAfterExplosion(Explosion& explosion, ExplosionResult& result);
};

}  // namespace game
