// The effects that mark cells once the board is drawn.
#include "game/run/effects/MarkEffects.h"

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/map/Room_Figure.h"
#include "game/run/effects/BoardEffectSteps.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// --- the miner's hat and the syringe ---

void MinerHat_Effect::Read(engine::FieldReader& r) {
    r.Field("roomUnlock_min", roomUnlock_min);
    r.Field("roomUnlock_max", roomUnlock_max);
}

void MinerHat_Effect::OnLevelStart(const EffectParts& board) {
    // The + 1 makes the maximum reachable: the defaults 1 and 2 become Range(1, 3), which gives 1
    // or 2.
    const int count = engine::Random::Global().Range(roomUnlock_min, roomUnlock_max + 1);
    // With no suitable cell the step reports 0 and the item stays quiet, so the activation event
    // means that something was marked.
    if (MarkCellsNextToExits(board, count, positions) > 0) OnEffectActivated.Invoke();
}

void Syringe_Effect::Read(engine::FieldReader& r) {
    r.Field("roomsForEachEmptyHeart", roomsForEachEmptyHeart);
    r.Required("empty", empty);
}

void Syringe_Effect::OnLevelStart(const EffectParts& board) {
    Player = board.player;
    // Counts containers by comparing each heart's pointer with the `empty` asset, so only that
    // very asset counts. Without hearts the count stays 0.
    int empties = 0;
    if (const PlayerHPController* hearts = board.hearts())
        for (const HpObject* heart : hearts->hpObjects) empties += heart == empty.Get() ? 1 : 0;
    // At 2 cells per heart, 3 empty containers ask for 6 cells. With none empty the request is for
    // 0 cells.
    if (MarkCellsNextToExits(board, roomsForEachEmptyHeart * empties, positions) > 0)
        OnEffectActivated.Invoke();
}

// --- the treasure map ---

void TreasureMapEffect::OnLevelStart(const EffectParts& board) {
    const LevelMap* map = board.map();
    GameTilemapController* marks = board.marks();
    if (!map || !marks) return;
    bool marked = false;
    for (const auto& room : map->rooms) {
        // Secret rooms are passed over, since marks around their walls would give their place
        // away.
        if (!room || room->IsSecret() || !room->Figure) continue;
        // Blocked exits are offsets from the room's position: a room at (3, 4) with a wall at (1,
        // 0) leads to the cell (4, 4).
        for (engine::Vec2Int wall : room->Figure->BlockedExits) {
            const engine::Vec2Int cell = room->position + wall;
            // Only cells of the board: a wall at its edge points at no cell.
            if (!map->IsInRange(cell) || map->GetRoom(cell) || marks->IsMarked(cell)) continue;
            // A cell lying between two rooms is reached from both. Marking it at once lets the
            // IsMarked test above drop it the second time.
            marks->SetMarker(cell);
            marked = true;
        }
    }
    if (marked) OnEffectActivated.Invoke();
}

// --- the lockpick ---

void Lockpick_effect::Read(engine::FieldReader& r) {
    r.Field("playSound", playSound);
    r.Field("bigRoomChance", bigRoomChance);
}

void Lockpick_effect::OnLevelStart(const EffectParts& board) {
    const LevelMap* map = board.map();
    ExplosionController* explosions = board.explosions();
    if (!map || !explosions) return;
    // These point into the map's own rooms and serve for this call only.
    std::vector<const Room*> large, others;
    for (const auto& room : map->rooms) {
        if (!room || !room->Figure) continue;
        // A large room goes into its list before the secret test is reached, so that test applies
        // to the other rooms alone.
        if (room->Figure->isLarge)
            large.push_back(room.get());
        else if (!room->IsSecret())
            others.push_back(room.get());
    }
    // The chance is drawn only when both lists hold rooms. If just one does, the pick falls to it
    // whatever bigRoomChance says.
    engine::Random& random = engine::Random::Global();
    // With no room of the other kind, the large rooms are the ones to pick from.
    const bool pickLarge = !large.empty() && (others.empty() || random.Value() < bigRoomChance);
    // pickLarge needs a large room to be true, so this list is empty only when both are.
    const std::vector<const Room*>& from = pickLarge ? large : others;
    if (from.empty()) return;
    const Room& room = *from[static_cast<size_t>(random.Range(0, static_cast<int>(from.size())))];
    // One explosion serves all the cells: only its position changes between calls, so every cell
    // has to be handled before the next position is set.
    auto explosion = std::make_shared<Explosion>();
    explosion->ExplosionController = explosions;
    // Doors and walls are both lists of offsets from the room, so one loop treats them alike.
    for (const auto* cells : {&room.Figure->RoomExits, &room.Figure->BlockedExits})
        for (engine::Vec2Int offset : *cells) {
            explosion->position = room.position + offset;
            explosions->Explode_Fake(explosion);
        }
    // The sound and the event come once for the whole room, after its last cell.
    PlayEffectSound(playSound);
    OnEffectActivated.Invoke();
}

ENGINE_COMPONENT(MinerHat_Effect);
ENGINE_COMPONENT(Syringe_Effect);
ENGINE_COMPONENT(TreasureMapEffect);
ENGINE_COMPONENT(Lockpick_effect);

}  // namespace game
