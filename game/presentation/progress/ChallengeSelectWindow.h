// ChallengeSelectWindow: the challenge list among the progress windows, a page at a time: each challenge of
// `allChalanges` (the registry's own list when it names none) in a StartChallengeButton slot that shows
// whether it is completed and works only when it is unlocked; `itemsCompleted` says how many are
// completed, as "2/7". The list is built once, when the window is created; each opening shows its first
// page. A slot starts its challenge through the window's registry and `loader` when its template names
// none, as the menu's challenge list does.
//   {"type": "ChallengeSelectWindow", "challengeRunController": "challenges/Registry",
//    "itemHolders": ["Panel/Slots/Slot0", ...], "pageCount": "Panel/Pages/Count",
//    "PreviousPage": "Panel/Pages/Previous", "NextPage": "Panel/Pages/Next", "itemsCompleted": "Panel/Count"}
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/presentation/progress/PagedListWindow.h"

namespace game {

class ChallengeRunController;
class ChallengeRunData;
class SceneLoader;
class StartChallengeButton;
class UnlockControllerData_SO;

class ChallengeSelectWindow : public PagedListWindow {
public:
    struct ChallengeHodler {
        ChallengeRunData* challenge = nullptr;
        bool isUnlocked = false;
        bool isCompleted = false;
    };

    engine::AssetRef<ChallengeRunController> challengeRunController;
    std::vector<engine::AssetRef<ChallengeRunData>> allChalanges;
    engine::TemplateRef button_prefab;                             // designer data, not read
    engine::Ref<engine::GameObject> icons_holder;                  // designer data, not read
    engine::Ref<engine::Text> unlockedAchievementsCount, AchievementCount;  // designer data, not read
    engine::AssetRef<UnlockControllerData_SO> unlockController;   // designer data, not read
    std::vector<engine::Ref<StartChallengeButton>> itemHolders;   // the slots of one page
    std::vector<ChallengeHodler> items;
    engine::Ref<engine::Text> itemsCompleted, pageDescription;
    engine::Ref<SceneLoader> loader;  // what the slots start their runs with

    void Read(engine::FieldReader& r) override;

    void SetUp_MainMenu();

protected:
    void Awake() override;
    void OnEnable() override;

    engine::GameObject* SlotObject(int slot) const override;
    std::size_t EntryCount() const override { return items.size(); }
    void ShowEntry(int slot, std::size_t entry) override;
};

}  // namespace game
