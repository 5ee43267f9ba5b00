// The achievement collection.
#include "game/presentation/progress/AchievementCollectionWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/presentation/progress/Achievement_UI_Object.h"

namespace game {

// Reveals the achievement tiles one after another and describes the selected one in a shared
// panel. OnEnable hides the tiles, writes the unlocked count and starts the ShowTiles coroutine,
// which activates and sets up each tile in turn; OnDisable stops it. Selections arrive through
// TouchSelectButton's shared SelectedChanged event, and OnSelected reads the unlocked state that
// ShowTiles stored in the tile.
void AchievementCollectionWindow::Read(engine::FieldReader& r) {
    r.Required("achievementController", achievementController);
    r.Field("all_objects", all_objects);
    r.Field("animWaitPerIcon", animWaitPerIcon);
    r.Field("unlockedCount", unlockedCount);
    r.Field("infoPanel", infoPanel);
    r.Field("infoName", infoName);
    r.Field("infoDescription", infoDescription);
    r.Field("infoState", infoState);
}

void AchievementCollectionWindow::Start() {
    TouchSelectButton::SelectedChanged.Add(*this, [this](TouchSelectButton* b) { OnSelected(b); });
}

void AchievementCollectionWindow::OnEnable() {
    if (infoPanel) infoPanel->SetActive(false);
    // The tiles must be hidden before ShowTiles starts, or those left active by the last opening
    // would not appear one by one.
    for (const auto& object : all_objects)
        if (object) object->SetActive(false);
    if (unlockedCount && achievementController) {
        // The total comes from the controller's list, not from the number of tiles, so the two
        // must be kept in step in the data.
        const std::vector<Achievment*> shown = achievementController->GetAllAchievementsForShow();
        int unlocked = 0;
        for (const Achievment* a : shown) unlocked += achievementController->IsUnlocked(a) ? 1 : 0;
        unlockedCount->SetText(std::to_string(unlocked) + "/" + std::to_string(shown.size()));
    }
    StartCoroutine(ShowTiles());
}

void AchievementCollectionWindow::OnDisable() {
    // Ends a reveal that is still running, so that closing and reopening quickly does not leave
    // two of them walking the same tiles.
    StopAllCoroutines();
}

engine::Routine AchievementCollectionWindow::ShowTiles() {
    for (const auto& object : all_objects) {
        engine::GameObject* shown = object.Get();
        if (!shown) continue;
        shown->SetActive(true);
        if (auto* tile = shown->GetComponent<Achievement_UI_Object>())
            tile->SetUp(achievementController && achievementController->IsUnlocked(tile->achievment.Get()),
                        false, false);
        co_await engine::WaitForSeconds{animWaitPerIcon};
    }
}

void AchievementCollectionWindow::OnSelected(TouchSelectButton* button) {
    auto* tile = dynamic_cast<Achievement_UI_Object*>(button);
    bool ours = false;
    // The event also reports buttons outside this window, so the tile is looked up among
    // all_objects. A button of another type makes the cast null, `ours` stays false and the panel
    // is hidden.
    for (const auto& object : all_objects) ours = ours || (tile && object.Get() == &tile->gameObject());
    if (infoPanel) infoPanel->SetActive(ours);
    if (!ours || !tile->achievment) return;
    if (infoName) infoName->SetText(MainLocalizationController::GetString(tile->achievment->NameKey()));
    if (infoDescription)
        infoDescription->SetText(MainLocalizationController::GetString(tile->achievment->DescriptionKey()));
    if (infoState)
        infoState->SetText(MainLocalizationController::GetString(tile->isUnlocked ? "Progress_Unlocked"
                                                                                  : "Progress_Locked"));
}

ENGINE_COMPONENT(AchievementCollectionWindow);

}  // namespace game
