// MainCurencyController: the wallet ("CurrencyController"): money, revive tokens and item boxes. Every change
// raises the static CurencyChanged and is saved at once. Counters never go below 0 and never past the
// largest count a record holds (kMaxStoredCount): adding saturates.
//
//   if (MainCurencyController* wallet = MainCurencyController::Instance)
//       wallet->AddCurency(50, MainCurencyController::CurencyType::money);
//   MainCurencyController::CurencyChanged.Add(*this, [this](CurencyType t) { ...show the new count... });
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "game/foundation/profile/ProfileRecords.h"
#include "game/foundation/profile/SaveLoadComponent.h"

namespace game {

class ItemHolder_SO;

class MainCurencyController : public SaveLoadComponent<CurrencySaveData> {
public:
    enum class CurencyType : std::int32_t { money = 0, reviveTockens = 1, itemBoxes = 2 };

    // The first wallet; a later copy destroys its whole object.
    static inline MainCurencyController* Instance = nullptr;
    // Every change of a counter, with its currency; it outlives every wallet.
    static inline engine::Event<CurencyType> CurencyChanged;

    engine::AssetRef<ItemHolder_SO> all_items;    // every item an item box can give
    engine::AssetRef<engine::DataAsset> unlocks;  // the unlocked-item registry (an IUnlockedItems)
    int MoneyCount = 0, ReviveTockensCount = 0, ItemBoxesCount = 0;

    void Read(engine::FieldReader& r) override;
    void SetUp(SaveLoadController&) override { saveName = "CurrencyController"; }
    void Load_SaveData(SaveLoadController& store) override;
    void Save_SaveData(SaveLoadController& store) override;

    // A type outside the enumeration changes nothing and raises nothing.
    void AddCurency(int count, CurencyType type);
    void RemoveCurency(int count, CurencyType type);
    // False for a type outside the enumeration.
    bool HasEnogh(int count, CurencyType type) const;
    // -1 for a type outside the enumeration.
    int GetCurency(CurencyType type) const;

    // Items are left that an item box could unlock; and how many.
    bool CanGetItemBox() const { return BoxesLeftToGet() > 0; }
    int BoxesLeftToGet() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The counter of a type, or null for a value outside the enumeration.
    template <class Wallet>
    static auto* Counter(Wallet& wallet, CurencyType type);
    void Change(CurencyType type, long long delta);
};

}  // namespace game

template <>
struct engine::EnumNames<game::MainCurencyController::CurencyType> {
    using T = game::MainCurencyController::CurencyType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"money", T::money}, {"reviveTockens", T::reviveTockens}, {"itemBoxes", T::itemBoxes}};
};
