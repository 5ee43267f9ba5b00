// The key: used on an uncovered room, it digs every cell next to the room where a door or a wall of it
// points, one cell at a time. While it aims at a room, that room's view is tinted.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class Room_GM;

class ExitKey_Behaviour : public BoardBehaviour {
public:
    engine::Ref<Room_GM> temp;                // the view tinted now
    engine::Color change{1, 0.85f, 0.3f, 1};  // the tint
    engine::Color saved;                      // the tinted view's own colour
    engine::AssetRef<engine::Sprite> empty;   // the cursor while it aims at a room

    void Read(engine::FieldReader& r) override;

    bool CanUse(Args& args) override;
    void OnUse(Args& args) override;
    void OnSelected(Args& args) override { OnTilePosChnaged(args); }
    void OnDeselected(Args&) override { RestoreTint(); }
    void OnTilePosChnaged(Args& args) override;

private:
    void RestoreTint();
};

}  // namespace game
