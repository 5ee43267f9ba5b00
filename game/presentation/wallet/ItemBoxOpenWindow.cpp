// The item box window.
#include "game/presentation/wallet/ItemBoxOpenWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/meta/achievements/Achievment.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/meta/statistics/MobileStatisticsController.h"
#include "game/meta/wallet/MainCurencyController.h"
#include "game/meta/wallet/RewardData_SO.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/presentation/wallet/ItemUnlockedWindow_UI.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Lets the player buy the opening of an item box and draws a weighted random achievement whose
// item is still locked, or gives an emergency reward when none qualifies. Each OnEnable loads the
// saved state and rebuilds active_ItemUnlocks, the pool for the draws. A purchase sets isUnlocked
// and a tap on the open button uses it up; both then refresh the window and save.
void ItemBoxOpenWindow::ItemBoxUnlockData::Read(engine::FieldReader& r) {
    r.Required("ach", ach);
    r.Field("minBoxesNeeded", minBoxesNeeded);
    r.Field("weight", weight);
}

void ItemBoxOpenWindow::Read(engine::FieldReader& r) {
    r.Field("all_ItemUnlocks", all_ItemUnlocks);
    r.Field("data", data);
    r.Field("achController", achController);
    r.Field("emergencyReward", emergencyReward);
    r.Field("unlockBoxCosts", unlockBoxCosts);
    r.Field("unlockBoxButton", unlockBoxButton);
    r.Field("OpenBoxButton", OpenBoxButton);
    r.Field("prefab", prefab);
    r.Field("emergencyReward_prefab", emergencyReward_prefab);
    r.Field("BoxHoldGM", BoxHoldGM);
    r.Field("itemsCountText", itemsCountText);
}

void ItemBoxOpenWindow::Start() {
    MainCurencyController::CurencyChanged.Add(*this, [this](MainCurencyController::CurencyType t) {
        if (t == MainCurencyController::CurencyType::itemBoxes) UpdateUI();
    });
}

void ItemBoxOpenWindow::OnEnable() {
    mobileStatistics = MobileStatisticsController::Instance;
    // Cleared first, so a failed lookup cannot leave the holder of an earlier opening in use.
    saveHolder = nullptr;
    if (SaveLoadController* store = SaveLoadController::Instance) store->TryGetSaveLoadComponent(saveHolder);
    if (saveHolder) {
        const ItemBoxSaveData& record = saveHolder->GetSaveData();
        keysCount = record.keys;
        isUnlocked = record.isUnlocked;
    } else {
        // The window is still set up, with isUnlocked and keysCount as they were, but
        // Save_SaveData stores nothing while there is no holder.
        engine::Log::Error("Could not get Item Box Save Data");
    }
    SetUpWindow();
}

void ItemBoxOpenWindow::SetUpWindow() {
    // Built anew on each opening, so entries do not double and items unlocked elsewhere drop out.
    active_ItemUnlocks.clear();
    for (const ItemBoxUnlockData& entry : all_ItemUnlocks) {
        const Achievment* achievement = entry.ach.Get();
        // The draw and OnOpenTap use the achievement and its itemsToUnlock[0] without a check, so
        // an entry without exactly one item must not reach the pool.
        if (!achievement || achievement->itemsToUnlock.size() != 1) {
            engine::Log::Error("Wrong Achievement in itembox?: " + (achievement ? achievement->id : std::string()));
            continue;
        }
        // Without `data` nothing counts as unlocked and each valid entry stays in the pool.
        if (data && data->IsItemUnlocked(achievement->itemsToUnlock[0].Get())) continue;
        active_ItemUnlocks.push_back(entry);
    }
    // The buttons are bound once, however often the window opens.
    if (!bound_) {
        bound_ = true;
        if (OpenBoxButton) OpenBoxButton->onClick.Add(*this, [this] { OnOpenTap(); });
        if (unlockBoxButton) unlockBoxButton->OnSpendSuccess.Add(*this, [this] { OnUnlockBought(); });
    }
    UpdateUI();
}

int ItemBoxOpenWindow::BoxesOpened() const {
    return mobileStatistics ? mobileStatistics->boxesOpened : 0;
}

void ItemBoxOpenWindow::UpdateUI() {
    if (SpendCurrencyButton* button = unlockBoxButton.Get()) {
        button->gameObject().SetActive(!isUnlocked);
        // The cost is looked up by the number of boxes opened, which reads as 0 without
        // statistics.
        button->SetAmmount(unlockBoxCosts.GetCost(BoxesOpened()));
    }
    const MainCurencyController* wallet = MainCurencyController::Instance;
    if (BoxHoldGM) BoxHoldGM->SetActive(wallet && wallet->ItemBoxesCount > 0);
    if (itemsCountText) {
        const size_t all = all_ItemUnlocks.size();
        // Shows the entries no longer in the pool: 10 entries with 7 still in it give "3/10".
        itemsCountText->SetText(std::to_string(all - active_ItemUnlocks.size()) + "/" + std::to_string(all));
    }
}

void ItemBoxOpenWindow::OnUnlockBought() {
    // A repeated success signal changes nothing and saves nothing.
    if (isUnlocked) return;
    isUnlocked = true;
    UpdateUI();
    Save_SaveData();
}

// Uses up one bought opening. The prize or the emergency reward is given first, and the save comes
// last so that it follows every change made by the tap.
void ItemBoxOpenWindow::OnOpenTap() {
    if (!isUnlocked) return;
    engine::GameObject* parent = &gameObject();
    Achievment* prize = nullptr;
    // A successful draw has already taken the prize out of the pool, so UpdateUI below counts it
    // as unlocked.
    if (GetRandomItemAchievementWeighted(prize)) {
        if (achController) prize->UnlockAchivement(achController->CreateAchivementArgs());
        const Item* item = ItemHolder_SO::ItemOf(prize->itemsToUnlock[0].Get());
        if (prefab && item)
            if (auto* window = world().Instantiate<ItemUnlockedWindow_UI>(*prefab, parent)) window->SetUp(*item);
    } else {
        if (emergencyReward) emergencyReward->GiveReward();
        if (emergencyReward_prefab) world().Instantiate(*emergencyReward_prefab, parent);
    }
    // Cleared before UpdateUI and Save_SaveData, which both read it: one brings the unlock button
    // back, the other stores that the opening is spent.
    isUnlocked = false;
    UpdateUI();
    OnNewBoxOpened.Invoke();
    Save_SaveData();
}

// Draws in two passes: the first collects the entries whose minBoxesNeeded is reached and adds up
// their weights, the second walks the running sum to the random number. Returns false with a null
// result when no entry qualifies.
bool ItemBoxOpenWindow::GetRandomItemAchievementWeighted(Achievment*& result) {
    result = nullptr;
    std::vector<size_t> candidates;
    int total = 0;
    for (size_t i = 0; i < active_ItemUnlocks.size(); ++i)
        if (active_ItemUnlocks[i].minBoxesNeeded <= BoxesOpened()) {
            candidates.push_back(i);
            // A negative weight counts as 0 here and in the second pass; the two must agree or the
            // sum would not match the total.
            total += std::max(0, active_ItemUnlocks[i].weight);
        }
    if (candidates.empty()) return false;
    // Stays the choice when no candidate has a positive weight, so a draw with candidates still
    // gives a prize.
    size_t chosen = candidates.front();
    if (total > 0) {
        const int r = engine::Random::Global().Range(0, total);
        int sum = 0;
        for (size_t i : candidates) {
            sum += std::max(0, active_ItemUnlocks[i].weight);
            // With weights 5, 0 and 3 the total is 8: r = 4 takes the first entry, since 5 > 4,
            // and r = 5 passes the sums 5 and 5 and takes the third at 8.
            if (sum > r) {
                chosen = i;
                break;
            }
        }
    }
    // The prize is read before the erase, which moves later entries down. `chosen` is an index
    // into the pool, not into `candidates`.
    result = active_ItemUnlocks[chosen].ach.Get();
    active_ItemUnlocks.erase(active_ItemUnlocks.begin() + static_cast<long>(chosen));
    return true;
}

void ItemBoxOpenWindow::Save_SaveData() {
    if (!saveHolder) return;
    // A reference, so the holder's own record is changed even when there is no store to write it.
    ItemBoxSaveData& record = saveHolder->GetSaveData();
    record.keys = keysCount;
    record.isUnlocked = isUnlocked;
    // Stored with the wallet's and the achievements' changes of the same tap.
    if (SaveLoadController* store = SaveLoadController::Instance) saveHolder->Save_SaveData(*store);
}

ENGINE_COMPONENT(ItemBoxOpenWindow);
ENGINE_COMPONENT(ItemBoxWindowSaveDataHolder);

}  // namespace game
