// The achievement gates.
#include "game/presentation/ui/AchievementGates.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {

// Lets achievements decide whether scene objects show, and lets a scene object give one. The gates
// ask the same registry through this one helper, which counts a missing registry as locked.
// AchievementsNeeded_Object checks once at its start, while ItemBoxesTutorial_AchievementCheck can
// also follow later unlocks through the registry's event.
bool IsUnlockedIn(const engine::AssetRef<AchievementsController>& registry,
                  const engine::AssetRef<Achievment>& achievement) {
    return registry && registry->IsUnlocked(achievement.Get());
}

}  // namespace

void AchievementsNeeded::Read(engine::FieldReader& r) {
    r.Field("AchievementsController", AchievementsController);
    r.Field("achievmentsNeeded", achievmentsNeeded);
    r.Field("behaviour", behaviour);
}

bool AchievementsNeeded::Unlocked(const engine::AssetRef<Achievment>& achievement) const {
    return IsUnlockedIn(AchievementsController, achievement);
}

bool AchievementsNeeded::IsUnlocked() const {
    // No conditions means open, even without a registry.
    if (achievmentsNeeded.empty()) return true;
    // With a single entry, all and any mean the same, so behaviour is not looked at.
    if (achievmentsNeeded.size() == 1) return Unlocked(achievmentsNeeded[0]);
    auto unlocked = [this](const auto& a) { return Unlocked(a); };
    switch (behaviour) {
        case CheckBehaviour::all:
            // With two achievements needed and one of them unlocked, all gives false and any gives
            // true.
            return std::all_of(achievmentsNeeded.begin(), achievmentsNeeded.end(), unlocked);
        case CheckBehaviour::any:
            return std::any_of(achievmentsNeeded.begin(), achievmentsNeeded.end(), unlocked);
    }
    // A behaviour other than the two above keeps the gate shut.
    return false;
}

void AchievementsNeeded_Object::Start() {
    // Decided once: an achievement unlocked later does not change the object here.
    gameObject().SetActive(IsUnlocked());
}

void GiveAchievement::Read(engine::FieldReader& r) {
    r.Field("AchievementsController", AchievementsController);
    r.Field("Achievment", Achievment);
}

void GiveAchievement::GiveAch() {
    // The registry is needed as well as the achievement, since it makes the arguments for the
    // unlock.
    if (AchievementsController && Achievment)
        Achievment->UnlockAchivement(AchievementsController->CreateAchivementArgs());
}

void ItemBoxesTutorial_AchievementCheck::Read(engine::FieldReader& r) {
    r.Field("tutorialComplete", tutorialComplete);
    r.Field("itemBoxDialogRead", itemBoxDialogRead);
    r.Field("showIfNoDialog", showIfNoDialog);
    r.Field("showIfNoTutorial", showIfNoTutorial);
    r.Field("onlyCheckOnStart", onlyCheckOnStart);
    r.Field("AchievementsController", AchievementsController);
}

bool ItemBoxesTutorial_AchievementCheck::Unlocked(const engine::AssetRef<Achievment>& achievement) const {
    return IsUnlockedIn(AchievementsController, achievement);
}

bool ItemBoxesTutorial_AchievementCheck::IsAwake() const {
    // With showIfNoTutorial off, an unfinished tutorial hides the object whatever the dialog's
    // state; with it on, the tutorial is not asked about at all.
    if (!showIfNoTutorial && !Unlocked(tutorialComplete)) return false;
    // The flag picks the side of the dialog on which the object shows: on, until the dialog has
    // been read; off, from then on.
    return showIfNoDialog ? !Unlocked(itemBoxDialogRead) : Unlocked(itemBoxDialogRead);
}

void ItemBoxesTutorial_AchievementCheck::Start() {
    gameObject().SetActive(IsAwake());
    if (onlyCheckOnStart) return;
    // Subscribed even when the object has just hidden itself, as one that waits for the dialog to
    // be read has to hear of it.
    if (AchievementsController)
        AchievementsController->OnNewAchievmentUnlocked.Add(*this, [this](Achievment& a) { OnAchUnlock(a); });
}

// The handler keeps a pointer to this component, so it must not stay in the registry after the
// component is gone.
void ItemBoxesTutorial_AchievementCheck::OnDestroy() {
    // The registry outlives the scene.
    if (AchievementsController) AchievementsController->OnNewAchievmentUnlocked.RemoveAll(*this);
}

void ItemBoxesTutorial_AchievementCheck::OnAchUnlock(const Achievment& achievement) {
    // Compared by address with the dialog's achievement; the unlocking of another one does not run
    // the check again.
    if (&achievement == itemBoxDialogRead.Get()) gameObject().SetActive(IsAwake());
}

ENGINE_COMPONENT(AchievementsNeeded);
ENGINE_COMPONENT(AchievementsNeeded_Object);
ENGINE_COMPONENT(GiveAchievement);
ENGINE_COMPONENT(ItemBoxesTutorial_AchievementCheck);

}  // namespace game
