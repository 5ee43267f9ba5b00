// The progress windows' challenge list.
#include "game/presentation/progress/ChallengeSelectWindow.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/achievements/UnlockControllerData_SO.h"
#include "game/presentation/menu/StartChallengeButton.h"
#include "game/presentation/ui/SceneLoader.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Builds a list of challenges with their unlocked and completed states and shows it through a
// fixed set of slots. Awake prepares the slots, fills `items` and counts the pages; OnEnable goes
// back to the first page. The paging base class reaches the list through SlotObject, EntryCount
// and ShowEntry.
void ChallengeSelectWindow::Read(engine::FieldReader& r) {
    r.Field("challengeRunController", challengeRunController);
    r.Field("allChalanges", allChalanges);
    r.Field("button_prefab", button_prefab);
    r.Field("icons_holder", icons_holder);
    r.Field("unlockedAchievementsCount", unlockedAchievementsCount);
    r.Field("AchievementCount", AchievementCount);
    r.Field("unlockController", unlockController);
    r.Field("itemHolders", itemHolders);
    r.Field("itemsCompleted", itemsCompleted);
    r.Field("pageDescription", pageDescription);
    r.Field("loader", loader);
    ReadPaging(r);
}

void ChallengeSelectWindow::Awake() {
    BindPageButtons(static_cast<int>(itemHolders.size()));
    for (const auto& slot : itemHolders) {
        if (!slot) continue;
        // Only slots that name no registry or loader of their own receive the window's.
        if (!slot->ChallengeRunController) slot->ChallengeRunController.Set(challengeRunController.Get());
        if (!slot->loader) slot->loader = loader;
    }
    SetUp_MainMenu();
    curentPageIndex = 0;
    // Has to follow SetUp_MainMenu, since the page count is taken from the filled list.
    CountPages(items.size());
}

// Does not read the challenge states again: the page shows them as they were when `items` was last
// filled.
void ChallengeSelectWindow::OnEnable() {
    curentPageIndex = 0;
    OpenNewPage(0);
}

void ChallengeSelectWindow::SetUp_MainMenu() {
    // Cleared first, so that a repeated call does not list challenges twice. Without a registry
    // the list stays empty and the counter text is left as it was.
    items.clear();
    const ChallengeRunController* registry = challengeRunController.Get();
    if (!registry) return;
    const auto& list = allChalanges.empty() ? registry->allChalanges : allChalanges;
    int completed = 0;
    for (const auto& ref : list) {
        ChallengeRunData* challenge = ref.Get();
        // Null references are left out of the total as well: eight entries with one null and two
        // completed give "2/7".
        if (!challenge) continue;
        items.push_back({challenge, registry->IsChallangeUnlocked(challenge), registry->IsChallengeComplete(challenge)});
        completed += items.back().isCompleted;
    }
    if (itemsCompleted) itemsCompleted->SetText(std::to_string(completed) + "/" + std::to_string(items.size()));
}

// The slot index is not checked here and must be below itemHolders.size(). Null means that no
// button is assigned to that position.
engine::GameObject* ChallengeSelectWindow::SlotObject(int slot) const {
    StartChallengeButton* holder = itemHolders[static_cast<size_t>(slot)].Get();
    return holder ? &holder->gameObject() : nullptr;
}

// Dereferences the slot without a check, so it needs a slot for which SlotObject gives an object,
// and an entry below EntryCount().
void ChallengeSelectWindow::ShowEntry(int slot, std::size_t entry) {
    const ChallengeHodler& shown = items[entry];
    itemHolders[static_cast<size_t>(slot)]->SetUP(shown.challenge, shown.isCompleted, shown.isUnlocked);
}

ENGINE_COMPONENT(ChallengeSelectWindow);

}  // namespace game
