// The room reward and its combo.
#include "game/run/player/PlayerRoomRewardController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/GameMapRoomUnlockController.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/map/GridMap.h"
#include "game/map/Room.h"
#include "game/run/explosions/ExplosionController.h"
#include "game/run/player/IGameHud.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerGoldController.h"

namespace game {

// Pays gold for secret rooms as they unlock and keeps the combo counter that picks the extra.
// Start subscribes to the hub's unlock, explosion and level-over events: an unlock pays and then
// raises curentCombo, while a fruitless explosion or the end of a level sets it back to 1. The HUD
// is optional and only shows the transfer, since the gold has been added by then.
void PlayerRoomRewardController::Read(engine::FieldReader& r) {
    r.Field("gold", gold);
    r.Field("baseRoomReward", baseRoomReward);
    r.Field("comboRewardIncreases", comboRewardIncreases);
    r.Field("goldAnimScaleStart", goldAnimScaleStart);
    r.Field("goldAnimScaleEnd", goldAnimScaleEnd);
    r.Field("maxCombo", maxCombo);
    if (comboRewardIncreases.empty()) r.Error("comboRewardIncreases", "needs at least one value");
}

void PlayerRoomRewardController::Start() {
    main = MainGameLevelMapController::Instance;
    if (!gold && Player::instance) gold = Player::instance->goldController;
    if (MainGameLevelMapController* hub = main.Get()) {
        if (hub->GameMapRoomUnlockController)
            hub->GameMapRoomUnlockController->roomUnlocked.Add(*this,
                                                               [this](Room& room) { OnRoomUnlocked(room); });
        if (ExplosionController* explosions = ExplosionController::Of(*hub)) {
            // Both explosion events share this handler. An explosion that reports no result leaves
            // the combo as it is.
            auto breakCombo = [this](Explosion& explosion, ExplosionResult* result) {
                if (result && result->secretRoomsUnlocked <= 0 && !explosion.ignoreCombo) ResetCombo();
            };
            explosions->onAfterExplosion.Add(*this, breakCombo);
            explosions->onAfterExplosion_fake.Add(*this, breakCombo);
        }
        hub->onLevelOver.Add(*this, [this] { ResetCombo(); });
    }
    GameUIController = IGameHud::Find(world());
    curentCombo = 1;
}

void PlayerRoomRewardController::OnRoomUnlocked(Room& room) {
    if (!room.IsSecret() || comboRewardIncreases.empty()) return;
    // The step is the combo less one, held at the last entry. With a base of 1 and increases {0,
    // 2, 5}, combo 1 pays 1, combo 2 pays 3, and combos 3 to 5 pay 6. The lower clamp below
    // matters when maxCombo is 0: curentCombo then drops to 0 and the step to -1.
    const int step = std::min(curentCombo - 1, static_cast<int>(comboRewardIncreases.size()) - 1);
    RewardEventArgs args(baseRoomReward + comboRewardIncreases[static_cast<size_t>(std::max(step, 0))],
                         curentCombo);
    // Listeners must run before the payment: they get args by reference, and both the gold and the
    // animation use the amount they leave in it.
    OnReward.Invoke(args);
    if (gold) gold->AddGold(args.ammountChanged);
    if (IGameHud* ui = GameUIController.Get()) {
        const MainGameLevelMapController* hub = main.Get();
        const engine::Vec3 origin =
            hub && hub->grid ? hub->grid->GetCellCenter(room.position) : engine::Vec3{};
        ui->CreateTransferAnimation({origin, ui->GoldCounterWorldPosition(), goldAnimScaleStart,
                                     goldAnimScaleEnd, ui->GoldIcon(), nullptr},
                                    args.ammountChanged);
    }
    // Raised only after paying, so the first find is paid at combo 1.
    curentCombo = std::min(curentCombo + 1, maxCombo);
    onComboChanged.Invoke();
}

void PlayerRoomRewardController::ResetCombo() {
    curentCombo = 1;
    onComboChanged.Invoke();
}

ENGINE_COMPONENT(PlayerRoomRewardController);

}  // namespace game
