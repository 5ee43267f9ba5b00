// The effects that uncover secret rooms.
#include "game/run/effects/RevealEffects.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/LevelMapRenderer.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/Room.h"
#include "game/run/effects/BoardEffectSteps.h"
#include "game/run/effects/EffectSupport.h"
#include "game/run/player/PlayerGoldController.h"
#include "game/run/player/PlayerHPController.h"

namespace game {

// --- money is power ---

void MoneyIsPower::Read(engine::FieldReader& r) {
    r.Field("goldPerTrigger", goldPerTrigger);
}

void MoneyIsPower::OnLevelStart(const EffectParts& board) {
    const PlayerGoldController* gold = board.gold();
    // Whole steps only: 37 gold at 10 per trigger gives 3 rooms. The gold is read, not spent, and
    // the test for a positive step prevents a division by zero.
    const int k = gold && goldPerTrigger > 0 ? gold->gold / goldPerTrigger : 0;
    bool revealed = false;
    // The reveal stands left of the ||, so it runs on every pass. The other way round, the first
    // success would stop all later reveals.
    for (int i = 0; i < k; ++i) revealed = RevealOneSecretRoom(board) || revealed;
    if (revealed) OnEffectActivated.Invoke();
}

// --- the crystal ball ---

void CrystalBall_Effect::OnLevelStart(const EffectParts& board) {
    // All four parts are checked up front, and a missing one is logged as an error instead of
    // passing quietly as a level with no secret room left.
    if (!board.hub || !board.map() || !board.unlock() || !board.explosions()) {
        engine::Log::Error("Error in Crystal ball");
        return;
    }
    if (RevealOneSecretRoom(board)) OnEffectActivated.Invoke();
}

// --- the evil dice ---

void EvilDice_Effect::Read(engine::FieldReader& r) {
    r.Field("unlockAnotherChance", unlockAnotherChance);
    r.Field("takeDamageChance", takeDamageChance);
}

void EvilDice_Effect::OnEffectAdd(Args& args) {
    // The arguments and the hub are kept because each roll happens later, from the listener, and
    // looks its parts up again.
    args_ = args;
    const EffectParts parts(args);
    main = parts.hub;
    hooks.Begin();
    // Only found secret rooms roll the dice: the rooms shown when a level starts are uncovered too.
    if (GameMapRoomUnlockController* unlock = parts.unlock())
        hooks.On(unlock, unlock->roomUnlocked, [this](Room& room) {
            if (room.IsSecret()) Roll();
        });
}

// One roll has one outcome at most: another secret room, a point of damage or nothing.
void EvilDice_Effect::Roll() {
    engine::Random& random = engine::Random::Global();
    const float r = random.Value();
    const bool another = r <= unlockAnotherChance;
    // The second draw happens only when the first fails. With chances of 0.2 and 0.5, a room comes
    // up 20% of the time and damage 0.8 x 0.5 = 40%.
    if (!another && random.Value() > takeDamageChance) return;
    // Works on a copy, so the hub kept in `main` can be put in without altering the stored
    // arguments.
    Args board = args_;
    board.external.mainGameController = main.Get();
    const EffectParts parts(board);
    // Gathered anew for each roll, because a room uncovered by a roll can set off the next one,
    // which then has one room fewer to find.
    const std::vector<Room*> locked = LockedSecretRooms(parts);
    // With no secret room left the dice do nothing, so the last one found cannot cost a heart
    // either.
    if (locked.empty()) return;
    OnEffectActivated.Invoke();
    if (another) {
        // Range leaves out its upper bound, so the index stays inside the list, which is not empty
        // here.
        Room& room = *locked[static_cast<size_t>(random.Range(0, static_cast<int>(locked.size())))];
        // No explosion draws it: the room is drawn here once it is uncovered (the dice may roll again first).
        if (GameMapRoomUnlockController* unlock = parts.unlock(); unlock && unlock->TryUnlockRoom(room))
            if (LevelMapRenderer* renderer = parts.renderer()) renderer->RenderRoom(room);
        return;
    }
    if (PlayerHPController* hearts = parts.hearts()) {
        // Damage of 1 with this effect's game object as its source. It goes through the usual
        // request, so whatever listens for damage hears of it.
        PlayerHPController::HpEventArgs damage(1, &gameObject());
        hearts->RequestTakeDamage(damage);
    }
}

ENGINE_COMPONENT(MoneyIsPower);
ENGINE_COMPONENT(CrystalBall_Effect);
ENGINE_COMPONENT(EvilDice_Effect);

}  // namespace game
