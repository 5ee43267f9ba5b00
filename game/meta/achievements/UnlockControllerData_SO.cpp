// The unlocked-item registry.
#include "game/meta/achievements/UnlockControllerData_SO.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"
#include "game/run/challenges/ChallengeRunController.h"

namespace game {

// Keeps the granted item templates in a list that is searched from the start at each look-up. Both
// ways of adding search it before they append, so granting the same template again does not list
// it twice.
void UnlockControllerData_SO::Read(engine::FieldReader& r) {
    r.Field("challengeRunController", challengeRunController);
    r.Field("achievementsController", achievementsController);
}

bool UnlockControllerData_SO::IsItemUnlocked(const engine::Template* item) const {
    return std::find(UnlockedItems.begin(), UnlockedItems.end(), item) != UnlockedItems.end();
}

// Two templates whose items share a Name count as the same item here, while the look-up by pointer
// tells them apart. An entry for which ItemOf finds no item is passed over.
bool UnlockControllerData_SO::IsItemUnlocked(const std::string& itemName) const {
    return std::any_of(UnlockedItems.begin(), UnlockedItems.end(), [&](const engine::Template* t) {
        const Item* item = ItemHolder_SO::ItemOf(t);
        return item && item->Name == itemName;
    });
}

void UnlockControllerData_SO::AddUnlockedItems(const engine::Template* item, bool invokeEvents) {
    if (!item || IsItemUnlocked(item)) return;
    // Appended before OnNewUnlock is called, so the callback already finds the item in the list.
    UnlockedItems.push_back(item);
    if (invokeEvents && OnNewUnlock) OnNewUnlock(item);
}

void UnlockControllerData_SO::AddUnlockedItems(std::span<const engine::Template* const> items,
                                               bool invokeEvents) {
    for (const engine::Template* item : items) {
        if (!item) continue;
        if (!IsItemUnlocked(item)) UnlockedItems.push_back(item);
        if (invokeEvents && OnNewUnlock) OnNewUnlock(item);
    }
}

ENGINE_ASSET(UnlockControllerData_SO);

}  // namespace game
