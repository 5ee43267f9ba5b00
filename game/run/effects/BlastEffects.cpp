// The explosion effects.
#include "game/run/effects/BlastEffects.h"

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/GameTilemapController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/LevelMap.h"
#include "game/map/Room.h"
#include "game/run/effects/BoardEffectSteps.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/explosions/Explosion.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// --- the bomb boost ---

void BombBoost_Effect::Read(engine::FieldReader& r) {
    r.Field("rangeIncrease", rangeIncrease);
    r.Field("sizeIncreaseMult", sizeIncreaseMult);
}

void BombBoost_Effect::OnEffectAdd(Args& args) {
    // Opens the group of subscriptions that EndLast closes when the effect is removed.
    hooks.Begin();
    if (ExplosionController* explosions = EffectParts(args).explosions())
        hooks.On(explosions, explosions->onBeforeExplosion, [this](Explosion& explosion, ExplosionResult*) {
            // The explosion is changed in place before it goes off. With the defaults, range 1 and
            // size 0.7 become range 2 and size 0.875; a second such effect would make them 3 and
            // about 1.09.
            explosion.range += rangeIncrease;
            explosion.size = explosion.size * sizeIncreaseMult;
            OnEffectActivated.Invoke();
        });
}

// --- scatter bombs ---

void ScatterBombs_Effect::Read(engine::FieldReader& r) {
    r.Field("minBombs", minBombs);
    r.Field("maxBombs", maxBombs);
}

void ScatterBombs_Effect::OnEffectAdd(Args& args) {
    // The explosion events don't carry the board, so it is remembered here for the handler.
    main_ = EffectParts(args).hub;
    hooks.Begin();
    ExplosionController* explosions = EffectParts(args).explosions();
    if (!explosions) return;
    auto onExplosion = [this](Explosion&, ExplosionResult* result) { OnExplosion(result); };
    hooks.On(explosions, explosions->onAfterExplosion, onExplosion);
    // Fake explosions count too, so a secret room uncovered without a real blast also scatters.
    hooks.On(explosions, explosions->onAfterExplosion_fake, onExplosion);
}

void ScatterBombs_Effect::OnExplosion(const ExplosionResult* result) {
    const LevelMap* map = main_ && main_->LevelMap ? main_->LevelMap.get() : nullptr;
    // Most of the work is avoided here for explosions that found no secret room, which is also
    // what ends a chain of scattered blasts.
    if (!result || result->secretRoomsUnlocked <= 0 || !map) return;
    // The blasts set off here raise this event again, each with a result of its own.
    for (engine::Vec2Int cell : result->unlockPositions)
        if (const Room* room = map->GetRoom(cell); room && room->IsSecret()) Scatter(room->position);
}

void ScatterBombs_Effect::Scatter(engine::Vec2Int anchor) {
    MainGameLevelMapController* hub = main_.Get();
    if (!hub) return;
    const GameMapRoomUnlockController* unlock = hub->GameMapRoomUnlockController.Get();
    const GameTilemapController* marks = hub->GameTilemapController.Get();
    ExplosionController* explosions = ExplosionController::Of(*hub);
    if (!unlock || !explosions) return;
    engine::Random& random = engine::Random::Global();
    // The upper bound of Range is exclusive, hence the + 1: the defaults 1 and 2 give one or two
    // bombs.
    int count = random.Range(minBombs, maxBombs + 1);
    std::vector<engine::Vec2Int> candidates;
    // All eight neighbours of the anchor, the diagonals included.
    const engine::Vec2Int around[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (engine::Vec2Int offset : around) {
        const engine::Vec2Int cell = anchor + offset;
        // A blast is worth setting off only on a cell that is still covered, isn't marked as dug
        // up and may be checked. Without a tilemap controller the marks are simply not considered.
        if (!unlock->IsUnlocked(cell) && !(marks && marks->IsMarked(cell)) && unlock->CanCheckToUnlock(cell))
            candidates.push_back(cell);
    }
    bool scattered = false;
    // Each bomb uses up its cell, so no cell is picked twice in one scatter. With two bombs and a
    // single candidate only one goes off.
    for (; count > 0 && !candidates.empty(); --count) {
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())));
        auto explosion = std::make_shared<Explosion>();
        explosion->ExplosionController = explosions;
        explosion->position = candidates[index];
        // Range 0 keeps the blast small, where RandomBlasts uses 1; a bomb boost is still added on
        // top.
        explosion->range = 0;
        explosion->type = Explosion::RangeType::square;
        explosion->size = {0.7f, 0.7f, 0.7f};
        explosion->ignoreCombo = true;
        // The candidate is removed before the blast, while `index` still points at it.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        scattered = true;
        explosion->Explode();  // it may find a secret room and scatter again
    }
    // Raised once for the found room, however many bombs went off. A scatter set off from inside
    // Explode raises its own, and one without any candidate raises none.
    if (scattered) OnEffectActivated.Invoke();
}

// --- the blast cookbook ---

void BlastCookbook_Effect::Read(engine::FieldReader& r) {
    r.Field("explosionsCount_min", explosionsCount_min);
    r.Field("explosionsCount_max", explosionsCount_max);
}

void BlastCookbook_Effect::OnLevelStart(const EffectParts& board) {
    // RandomBlasts would return 0 without a map anyway; the check is here to put the error in the
    // log.
    if (!board.map()) {
        engine::Log::Error("MAP was null");
        return;
    }
    // With a minimum of 0 the draw can come out as no blast, and then the effect doesn't report
    // itself as activated.
    if (RandomBlasts(board, explosionsCount_min, explosionsCount_max) > 0) OnEffectActivated.Invoke();
}

// --- the curse of the tower ---

void CurseOfTheTower_Effect::Read(engine::FieldReader& r) {
    r.Field("explosionsCount_min", explosionsCount_min);
    r.Field("explosionsCount_max", explosionsCount_max);
}

void CurseOfTheTower_Effect::OnEffectAdd(Args& args) {
    // The damage event comes long after this call, so the arguments are kept as a copy rather than
    // by reference.
    args_ = args;
    const EffectParts parts(args);
    main = parts.hub;
    hooks.Begin();
    if (PlayerHPController* hearts = parts.hearts())
        hooks.On(hearts, hearts->afterTakeDamage, [this](PlayerHPController::HpEventArgs&) {
            const Player* player = Player::instance;
            // The hit has already been taken off at this point, so a killing one leaves no hearts
            // and sets off nothing.
            if (!player || !player->playerHPController || !player->playerHPController->HasAnyHp()) return;
            // The board is put into a copy, which leaves the stored arguments as they were when
            // the effect was added.
            Args board = args_;
            board.external.mainGameController = main.Get();
            const EffectParts parts(board);
            // A hit taken without a map passes quietly, with no error in the log as the blast
            // cookbook would write.
            if (parts.map() && RandomBlasts(parts, explosionsCount_min, explosionsCount_max) > 0)
                OnEffectActivated.Invoke();
        });
}

ENGINE_COMPONENT(BombBoost_Effect);
ENGINE_COMPONENT(ScatterBombs_Effect);
ENGINE_COMPONENT(BlastCookbook_Effect);
ENGINE_COMPONENT(CurseOfTheTower_Effect);

}  // namespace game
