// Effects that mark cells of the board, once the board is drawn:
//   MinerHat_Effect    a few empty cells in front of doors, marked as dug
//   Syringe_Effect     the same, `roomsForEachEmptyHeart` cells for every empty heart container
//   TreasureMapEffect  every empty cell on the board behind a wall of a room that is not secret, marked
//   Lockpick_effect    every door and wall cell of one room (a large room by chance) dug
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/run/effects/BossRush_Item_Effect.h"
#include "game/run/player/HpObject.h"

namespace game {

class Player;

class MinerHat_Effect : public LevelStartEffect {
public:
    int roomUnlock_min = 1, roomUnlock_max = 2;
    std::vector<engine::Vec2Int> positions;

    MinerHat_Effect() { positions.reserve(36); }
    void Read(engine::FieldReader& r) override;

protected:
    void OnLevelStart(const EffectParts& board) override;
};

class Syringe_Effect : public LevelStartEffect {
public:
    int roomsForEachEmptyHeart = 1;
    engine::AssetRef<HpObject> empty;
    std::vector<engine::Vec2Int> positions;
    engine::Ref<game::Player> Player;

    Syringe_Effect() { positions.reserve(36); }
    void Read(engine::FieldReader& r) override;

protected:
    void OnLevelStart(const EffectParts& board) override;
};

class TreasureMapEffect : public LevelStartEffect {
protected:
    void OnLevelStart(const EffectParts& board) override;
};

class Lockpick_effect : public LevelStartEffect {
public:
    engine::AssetRef<engine::AudioClip> playSound;
    float bigRoomChance = 0;

    void Read(engine::FieldReader& r) override;

protected:
    void OnLevelStart(const EffectParts& board) override;
};

}  // namespace game
