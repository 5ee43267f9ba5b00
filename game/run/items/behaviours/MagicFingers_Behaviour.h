// The gold-paid dig: digs a covered cell next to an uncovered one for `cost` gold instead of a heart; the
// gold is paid on every use, hit or miss.
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class MagicFingers_Behaviour : public BoardBehaviour {
public:
    int cost = 5;
    engine::AssetRef<engine::Sprite> selectTile;

    void Read(engine::FieldReader& r) override;

    bool CanUse(Args& args) override;
    void OnUse(Args& args) override;
    void OnSelected(Args& args) override { OnTilePosChnaged(args); }
    void OnDeselected(Args& args) override { ReturnCursor(args); }
    void OnTilePosChnaged(Args& args) override;
};

}  // namespace game
