// The item box window of the main menu, where the player unlocks new items outside a run, in two steps:
// pay to unlock the box (a spend button; the price grows with the boxes opened so far), then tap to open it.
// Opening draws, by weight, one item-granting achievement not yet earned among those the boxes opened so far
// allow, unlocks it (and so its item) and shows the item; with nothing left to draw it pays a fallback reward
// instead. A paid box stays paid across visits and launches ("ItemBoxWindow") until it is opened; every
// opened box is announced on ItemBoxBuses::OnNewBoxOpened, which the phone statistics count.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"
#include "game/meta/statistics/ItemBoxBuses.h"
#include "game/meta/wallet/ScalingCostData.h"

namespace game {

class Achievment;
class AchievementsController;
class MobileStatisticsController;
class RewardData_SO;
class SpendCurrencyButton;
class UnlockControllerData_SO;

// The record "ItemBoxWindow" under the profile store.
class ItemBoxWindowSaveDataHolder : public SaveLoadComponent<ItemBoxSaveData> {
public:
    void SetUp(SaveLoadController&) override { saveName = "ItemBoxWindow"; }
};

class ItemBoxOpenWindow : public engine::Component {
public:
    // One possible prize: an achievement that grants exactly one item.
    struct ItemBoxUnlockData {
        engine::AssetRef<Achievment> ach;
        int minBoxesNeeded = 0;  // boxes opened before it can be drawn
        int weight = 1;
        void Read(engine::FieldReader& r);
    };

    static inline engine::Event<>& OnNewBoxOpened = ItemBoxBuses::OnNewBoxOpened;

    std::vector<ItemBoxUnlockData> all_ItemUnlocks;
    std::vector<ItemBoxUnlockData> active_ItemUnlocks;  // the prizes still to win
    engine::AssetRef<UnlockControllerData_SO> data;
    engine::AssetRef<AchievementsController> achController;
    MobileStatisticsController* mobileStatistics = nullptr;
    engine::AssetRef<RewardData_SO> emergencyReward;  // paid when no prize is left
    ScalingCostData unlockBoxCosts;                   // the price by boxes opened
    engine::Ref<SpendCurrencyButton> unlockBoxButton;
    engine::Ref<engine::Button> OpenBoxButton;
    engine::TemplateRef prefab;                  // an ItemUnlockedWindow_UI
    engine::TemplateRef emergencyReward_prefab;  // shown with the fallback reward
    engine::Ref<engine::GameObject> BoxHoldGM;   // shown while the wallet holds item boxes
    int keysCount = 0;
    bool isUnlocked = false;  // the current box is paid and can be opened
    ItemBoxWindowSaveDataHolder* saveHolder = nullptr;
    engine::Ref<engine::Text> itemsCountText;  // optional: prizes won / prizes

    void Read(engine::FieldReader& r) override;

    void SetUpWindow();
    void UpdateUI();
    void OnUnlockBought();
    void OnOpenTap();
    // Draws a prize among the active ones that the boxes opened allow, and takes it out of the list.
    bool GetRandomItemAchievementWeighted(Achievment*& result);
    void Save_SaveData();

protected:
    void Start() override;
    void OnEnable() override;

private:
    int BoxesOpened() const;
    bool bound_ = false;
};

}  // namespace game
