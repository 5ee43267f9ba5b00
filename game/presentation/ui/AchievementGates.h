// Components that show, hide or grant with achievements: a gate that shows its object only when the
// achievements it needs are unlocked, a grant bound to a button or event, and the item-box tutorial's gate.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/meta/achievements/AchievementsController.h"

namespace game {

class AchievementsNeeded : public engine::Component {
public:
    enum class CheckBehaviour : std::int32_t { all = 0, any = 1 };

    engine::AssetRef<game::AchievementsController> AchievementsController;
    std::vector<engine::AssetRef<Achievment>> achievmentsNeeded;
    CheckBehaviour behaviour = CheckBehaviour::all;

    void Read(engine::FieldReader& r) override;

    // True with no achievement needed; with several, all of them or any one, as `behaviour` says.
    bool IsUnlocked() const;

private:
    bool Unlocked(const engine::AssetRef<Achievment>& achievement) const;
};

// Shows its object exactly when its achievements are unlocked, when it starts.
class AchievementsNeeded_Object : public AchievementsNeeded {
protected:
    void Start() override;
};

class GiveAchievement : public engine::Component {
public:
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::AssetRef<game::Achievment> Achievment;

    void Read(engine::FieldReader& r) override;
    // Unlocks it with the scene's context, as a deed done here.
    void GiveAch();
};

// Shows the item boxes' hint only in the right stage: after the tutorial (unless `showIfNoTutorial`), and
// before or after the item-box dialog was read, as `showIfNoDialog` says; it follows new unlocks unless
// `onlyCheckOnStart`.
class ItemBoxesTutorial_AchievementCheck : public engine::Component {
public:
    engine::AssetRef<Achievment> tutorialComplete, itemBoxDialogRead;
    bool showIfNoDialog = false, showIfNoTutorial = false, onlyCheckOnStart = false;
    engine::AssetRef<game::AchievementsController> AchievementsController;

    void Read(engine::FieldReader& r) override;
    bool IsAwake() const;
    void OnAchUnlock(const Achievment& achievement);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Unlocked(const engine::AssetRef<Achievment>& achievement) const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::AchievementsNeeded::CheckBehaviour> {
    using T = game::AchievementsNeeded::CheckBehaviour;
    static constexpr std::pair<std::string_view, T> values[] = {{"all", T::all}, {"any", T::any}};
};
