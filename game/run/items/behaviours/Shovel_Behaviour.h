// The shovel: digs straight down and ends the level as won at once (no victory text, no wait); the item is
// used up.
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class Shovel_Behaviour : public BoardBehaviour {
public:
    engine::AssetRef<engine::Sprite> shovelSprite;

    void Read(engine::FieldReader& r) override;

    bool CanUse(Args&) override { return true; }
    void OnUse(Args& args) override;
    void OnSelected(Args& args) override;
    void OnDeselected(Args& args) override { ReturnCursor(args); }
};

}  // namespace game
