// UnlockControllerData_SO: the unlocked-item registry: the item templates that unlocked achievements have
// granted, in unlock order, without repeats. A fresh run's pools take them in (IUnlockedItems); the item
// collection reads them. Never stored: the unlocked achievements grant their items again at every start-up.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "game/run/progression/IUnlockedItems.h"

namespace game {

class ChallengeRunController;

class UnlockControllerData_SO : public engine::DataAsset, public IUnlockedItems {
public:
    engine::AssetRef<game::ChallengeRunController> challengeRunController;  // not read
    engine::AssetRef<engine::DataAsset> achievementsController;             // not read
    std::vector<const engine::Template*> UnlockedItems;
    std::function<void(const engine::Template*)> OnNewUnlock;  // may be unset

    void Read(engine::FieldReader& r) override;

    void ClearUnlocks() { UnlockedItems.clear(); }
    bool IsItemUnlocked(const engine::Template* item) const;
    // By the item's Name, as saves and possession tests go.
    bool IsItemUnlocked(const std::string& itemName) const;
    // Appends an item not yet listed and then, with invokeEvents, tells OnNewUnlock; a listed item is
    // ignored.
    void AddUnlockedItems(const engine::Template* item, bool invokeEvents);
    // Appends each missing item; with invokeEvents tells OnNewUnlock of every item, listed ones too.
    void AddUnlockedItems(std::span<const engine::Template* const> items, bool invokeEvents);

    std::vector<const engine::Template*> GetUnlockedItems() const override { return UnlockedItems; }
};

}  // namespace game
