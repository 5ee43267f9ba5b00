// The run's gold.
#include "game/run/player/PlayerGoldController.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Keeps the gold between 0 and a cap while other code adjusts each change through events. One
// argument object passes through the whole change, so the amount applied is the one the
// before-listeners leave in it. The same two numbers form the saved part.
void PlayerGoldController::Read(engine::FieldReader& r) {
    r.Field("gold", gold);
    r.Field("maxGold", maxGold);
    r.Field("goldSprite", goldSprite);
}

void PlayerGoldController::AddGold(int count) {
    GoldEventArgs args(count);
    BeforeGoldAdd.Invoke(args);
    // With 990 gold and a cap of 999, adding 20 gives 999, while the after-listeners still see 20
    // in ammountChanged.
    gold = std::min(gold + args.ammountChanged, maxGold);
    AfterGoldAdd.Invoke(args);
    GoldChanged.Invoke(*this);
}

void PlayerGoldController::RemoveGold(int count) {
    GoldEventArgs args(count);
    BeforeGoldRemove.Invoke(args);
    // Removing 30 from 20 gives 0; callers that need the full price paid ask CanSpendGold first.
    gold = std::max(gold - args.ammountChanged, 0);
    GoldChanged.Invoke(*this);
}

void PlayerGoldController::LoadAwake(std::shared_ptr<GoldSaveData> data) {
    gold = data->gold;
    maxGold = data->maxGold;
}

std::shared_ptr<GoldSaveData> PlayerGoldController::SaveDataRequest() {
    auto part = std::make_shared<GoldSaveData>();
    part->gold = gold;
    part->maxGold = maxGold;
    return part;
}

void PlayerGoldController::OnMidLevelSaveChangeReauest(GameLevelSaveLoadData& saveData) {
    std::shared_ptr<GoldSaveData> saved;
    if (saveData.TryGetData(GetSaveName(), saved) && saved->gold > gold)
        saveData.SetData(GetSaveName(), SaveDataRequest());
}

ENGINE_COMPONENT(PlayerGoldController);

}  // namespace game
