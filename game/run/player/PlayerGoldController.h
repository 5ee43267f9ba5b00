// The run's gold, with events before and after an addition and before a removal (item effects change the
// amounts there), capped at `maxGold` and never below 0; the run-save part "GoldSave".
#pragma once

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/runsave/GameLevelSaveDataUser.h"
#include "game/foundation/runsave/RunSaveRecords.h"

namespace game {

class PlayerGoldController : public GameLevelSaveDataUser<GoldSaveData> {
public:
    using GoldSaveData = game::GoldSaveData;
    class GoldEventArgs {
    public:
        explicit GoldEventArgs(int amount) : ammount(amount), ammountChanged(amount) {}
        const int ammount;   // the amount asked for
        int ammountChanged;  // the amount applied; before-listeners may change it
    };
    using GoldEvent = engine::Event<GoldEventArgs&>;

    int gold = 0;
    int maxGold = 999;
    GoldEvent BeforeGoldAdd, AfterGoldAdd, BeforeGoldRemove;
    engine::Event<PlayerGoldController&> GoldChanged;
    engine::AssetRef<engine::Sprite> goldSprite;

    void Read(engine::FieldReader& r) override;

    void AddGold(int count);
    void RemoveGold(int count);
    bool CanSpendGold(int amount) const { return gold >= amount; }

protected:
    void LoadAwake(std::shared_ptr<GoldSaveData> data) override;
    std::shared_ptr<GoldSaveData> SaveDataRequest() override;
    std::string GetSaveName() const override { return "GoldSave"; }
    // Replaces the saved part only when the live gold is lower.
    void OnMidLevelSaveChangeReauest(GameLevelSaveLoadData& saveData) override;
};

}  // namespace game
