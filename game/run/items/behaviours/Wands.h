// The two wands, aimed like the pickaxe at a covered, unmarked cell next to an uncovered one. On a cell of a
// secret room, every still-covered room of that room's kind is uncovered:
//   BrokenWand_Behaviour  on this board only; the wand stays after a hit and breaks on a miss
//   MagicWand_Behaviour   on this board and on every board after (the wand agent remembers the kind); the
//                         wand is used up, hit or miss
// A miss shows smoke and costs nothing: the cell is not dug.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "game/run/items/behaviours/BoardBehaviour.h"

namespace game {

class Room;

// The wands' shared aim and cursor.
class WandBehaviour : public BoardBehaviour {
public:
    engine::AssetRef<engine::Sprite> MagicWandSlectTileSprite;

    bool CanUse(Args& args) override { return CanDig(args); }
    void OnSelected(Args& args) override { OnTilePosChnaged(args); }
    void OnDeselected(Args& args) override { ReturnCursor(args); }
    void OnTilePosChnaged(Args& args) override { ShowCursorWhereUsable(args, MagicWandSlectTileSprite.Get()); }

protected:
    // The secret room at the cursor cell, or null.
    static const Room* SecretRoomAt(const Args& args);
    // The wand out of the player's inventory.
    static void Break(const Args& args);
};

class BrokenWand_Behaviour : public WandBehaviour {
public:
    engine::Ref<game::MainGameLevelMapController> MainGameLevelMapController;  // taken at each use
    engine::TemplateRef smokePrefab;

    void Read(engine::FieldReader& r) override;
    void OnUse(Args& args) override;
};

class MagicWand_Behaviour : public WandBehaviour {
public:
    engine::TemplateRef agent_prefab;

    void Read(engine::FieldReader& r) override;
    void OnUse(Args& args) override;
};

}  // namespace game
