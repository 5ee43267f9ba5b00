// The wallet and its record.
#include "game/meta/wallet/MainCurencyController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/progression/IUnlockedItems.h"

namespace game {

// Holds the player's three currency counts as a working copy of the profile record: loading copies
// the record into the fields and saving copies them back. Adding and removing both pass through
// Change, which limits the count, saves and then raises the event. Writing a field directly skips
// all three steps.
void MainCurencyController::Read(engine::FieldReader& r) {
    SaveLoadComponent::Read(r);
    r.Field("all_items", all_items);
    r.Field("unlocks", unlocks);
}

void MainCurencyController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MainCurencyController::OnDestroy() {
    // A duplicate wallet destroyed in Awake also ends here and must not clear the first one's
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void MainCurencyController::Load_SaveData(SaveLoadController& store) {
    SaveLoadComponent::Load_SaveData(store);
    const CurrencySaveData& record = GetSaveData();
    ReviveTockensCount = record.reviveTockens;
    ItemBoxesCount = record.itemBoxes;
    MoneyCount = record.money;
}

// The fields are copied before the base call, so that the record it stores holds the current
// counts.
void MainCurencyController::Save_SaveData(SaveLoadController& store) {
    CurrencySaveData& record = GetSaveData();
    record.money = MoneyCount;
    record.reviveTockens = ReviveTockensCount;
    record.itemBoxes = ItemBoxesCount;
    SaveLoadComponent::Save_SaveData(store);
}

// A template so that one switch serves both constant and changeable wallets. Its return type is
// deduced, so the definition has to stay above its users, and the final null needs the same
// pointer type as the other returns.
template <class Wallet>
auto* MainCurencyController::Counter(Wallet& wallet, CurencyType type) {
    switch (type) {
        case CurencyType::money:
            return &wallet.MoneyCount;
        case CurencyType::reviveTockens:
            return &wallet.ReviveTockensCount;
        case CurencyType::itemBoxes:
            return &wallet.ItemBoxesCount;
    }
    return decltype(&wallet.MoneyCount){nullptr};
}

// The sum is formed in long long and limited afterwards, so it cannot overflow an int. Removing 50
// from 30 leaves 0.
void MainCurencyController::Change(CurencyType type, long long delta) {
    int* counter = Counter(*this, type);
    if (!counter) return;
    *counter = static_cast<int>(std::clamp<long long>(*counter + delta, 0, kMaxStoredCount));
    // Stored before anyone hears of it, also when the change comes before the wallet has started (a window
    // of the same scene that pays as it wakes).
    if (SaveLoadController* store = SaveLoadController::Instance; store && Instance == this) Save_SaveData(*store);
    // Raised even when the limit left the count as it was, for instance when removing from 0.
    CurencyChanged.Invoke(type);
}

void MainCurencyController::AddCurency(int count, CurencyType type) {
    Change(type, count);
}

void MainCurencyController::RemoveCurency(int count, CurencyType type) {
    // Widened before negating, because the lowest int has no positive counterpart in int.
    Change(type, -static_cast<long long>(count));
}

bool MainCurencyController::HasEnogh(int count, CurencyType type) const {
    const int value = GetCurency(type);
    // The first test rejects the -1 of an unknown type, which would otherwise satisfy a negative
    // count such as -5.
    return value >= 0 && value >= count;
}

int MainCurencyController::GetCurency(CurencyType type) const {
    const int* counter = Counter(*this, type);
    return counter ? *counter : -1;
}

// Compares sizes only, without matching items. A missing registry, or one of another type, counts
// as nothing unlocked; 40 items with 42 unlocked gives 0.
int MainCurencyController::BoxesLeftToGet() const {
    const auto* registry = dynamic_cast<const IUnlockedItems*>(unlocks.Get());
    const int all = all_items ? static_cast<int>(all_items->items.size()) : 0;
    const int unlocked = registry ? static_cast<int>(registry->GetUnlockedItems().size()) : 0;
    return std::max(0, all - unlocked);
}

ENGINE_COMPONENT(MainCurencyController);

}  // namespace game
