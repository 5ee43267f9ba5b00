// The base of the use behaviours that act on the board: the board's parts as an item's arguments reach them,
// explosions aimed at the cursor cell, the usual end of a use, and objects shown on a cell for a while.
// Selection, deselection, cursor moves and the alternative use do nothing unless a behaviour says otherwise.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/items/ItemUseBehaviour.h"

namespace game {

class GameMapRoomUnlockController;
class GameSelectTileController;
class GameTilemapController;
class LevelMap;
class LevelMapRenderer;
class MainGameLevelMapController;

class BoardBehaviour : public ItemUseBehaviour {
public:
    void OnSelected(Args&) override {}
    void OnDeselected(Args&) override {}
    void OnAlternativeUse(Args&) override {}
    void OnTilePosChnaged(Args&) override {}

protected:
    static GameMapRoomUnlockController* Unlock(const Args& args);
    static GameTilemapController* Marks(const Args& args);
    static LevelMapRenderer* Renderer(const Args& args);
    static GameSelectTileController* CursorTile(const Args& args);
    static const LevelMap* Map(const Args& args);
    static bool IsInMapRange(const Args& args);
    // The dig test of the pickaxe and the wands: the cursor cell is covered, not marked as dug, on the map
    // and next to an uncovered cell (one of its eight neighbours).
    static bool CanDig(const Args& args);
    // An explosion at the cursor cell on the board's explosion controller.
    static std::shared_ptr<Explosion> AimExplosion(const Args& args, int range, Explosion::RangeType type,
                                                   engine::Vec3 size = {1, 1, 1});
    // The cursor tile back to its default sprite.
    static void ReturnCursor(const Args& args);
    // The cursor tile shows `sprite` where this behaviour can be used, else the empty cursor.
    void ShowCursorWhereUsable(Args& args, engine::Sprite* sprite);
    // The cursor tile back to its default sprite, then ItemUsed.
    void EndUse(const Args& args);
    // A copy of a template on a cell (rotated by `rotation` degrees), destroyed `seconds` later.
    void ShowForAWhile(const Args& args, const engine::TemplateRef& object, engine::Vec2Int cell,
                       float seconds, float rotation = 0);

private:
    template <class T>
    static T* HubPart(const Args& args, engine::Ref<T> MainGameLevelMapController::*part);
};

}  // namespace game
