// The key.
#include "game/run/items/behaviours/ExitKey_Behaviour.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameSelectTileController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/views/Room_GM.h"
#include "game/map/LevelMap.h"
#include "game/map/Room_Figure.h"
#include "game/run/explosions/ExplosionController.h"

namespace game {

// Aims at an uncovered room, tints its view, and on use fires a one-cell fake blast at each cell
// its exits and blocked exits point to. Selection and every cursor move go through
// OnTilePosChnaged, which keeps at most one view tinted: temp holds that view and saved its own
// colour. Deselection gives the colour back.
void ExitKey_Behaviour::Read(engine::FieldReader& r) {
    r.Field("change", change);
    r.Field("empty", empty);
}

bool ExitKey_Behaviour::CanUse(Args& args) {
    const LevelMap* map = Map(args);
    const Room* room = map ? map->GetRoom(args.external.tilePos) : nullptr;
    const GameMapRoomUnlockController* unlock = Unlock(args);
    return room && unlock && unlock->IsUnlocked(args.external.tilePos);
}

void ExitKey_Behaviour::OnUse(Args& args) {
    // A forced use skips CanUse: the cell may hold no room, or there may be no board at all.
    const LevelMap* map = Map(args);
    const Room* room = map ? map->GetRoom(args.external.tilePos) : nullptr;
    std::shared_ptr<Explosion> explosion = AimExplosion(args, 0, Explosion::RangeType::square);
    if (room && room->Figure && explosion->ExplosionController) {
        // One explosion object, moved from cell to cell: the controller's fake after-event comes once a cell.
        for (const auto* offsets : {&room->Figure->RoomExits, &room->Figure->BlockedExits})
            for (engine::Vec2Int offset : *offsets) {
                // The offsets are relative to the room's position: for a room at (4, 5), the
                // offset (1, 0) digs (5, 5).
                explosion->position = room->position + offset;
                explosion->ExplosionController->Explode_Fake(explosion);
            }
    }
    EndUse(args);
}

void ExitKey_Behaviour::OnTilePosChnaged(Args& args) {
    GameSelectTileController* cursor = CursorTile(args);
    const bool usable = CanUse(args) && args.item && args.item->curentCharge > 0;
    // This must come before the new tint. When the cursor moves between two cells of one room, the
    // view would otherwise still be tinted, saved would take the tint as the view's own colour,
    // and the real colour would be lost.
    RestoreTint();
    if (cursor) {
        if (usable)
            cursor->SetTileSprite(empty.Get());
        else
            cursor->SetEmptySprite();
    }
    if (!usable) return;
    Room_GM* view = nullptr;
    LevelMapRenderer* renderer = Renderer(args);
    // GetRoom needs no null test here, because usable already includes CanUse, which found both
    // the map and the room.
    if (!renderer || !renderer->TryGetRoom_GM(Map(args)->GetRoom(args.external.tilePos)->position, view))
        return;
    temp = view;
    saved = view->GetColor_Base();
    view->SetColor_Base(change);
}

void ExitKey_Behaviour::RestoreTint() {
    if (Room_GM* view = temp.Get()) view->SetColor_Base(saved);
    // Clearing temp makes a second call harmless.
    temp.Reset();
}

ENGINE_COMPONENT(ExitKey_Behaviour);

}  // namespace game
