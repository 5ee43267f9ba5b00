// Achievment: the base of every achievement, a data asset that the registry (AchievementsController) calls
// while it is locked: at start-up (AwakeNotUnlocked), when a run starts, is won or is lost. When its rule is
// met it unlocks itself (UnlockAchivement): that grants the items and challenges it lists, raises
// onAchivementUnlock, and the registry records it, shows its popup and announces it. The unlock pays its
// Rewards through the run's statistics. Achievements of the kinds in kinds/ derive from it:
//
//   class Achievement_Example : public Achievment {
//       void OnRunVictory(const AchivementArgs& args) override { if (...) UnlockAchivement(args); }
//   };
//   ENGINE_ASSET(Achievement_Example);   // then list it in the registry's all_achievements
//
// Its texts: "Achievement_Name_" + AchievementName and "Achievement_Desc_" + AchievementName, and for the
// popup "ach_title_" + popupTitle and "ach_title_sub_" + popupAdditionalTitle when those are set.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/meta/achievements/AchievmentAction.h"
#include "game/meta/wallet/RewardData_SO.h"
#include "game/run/endofrun/IAchievementsController.h"

namespace game {

class ChallengeRunData;

class Achievment : public engine::DataAsset, public IRunAchievement, public ILocalizationCollectable {
public:
    using AchivementArgs = AchievmentAction::AchivementArgs;

    int achievementId = 0;  // the stable key kept in the profile ("achievementId" in content)
    std::string AchievementName;
    std::string AchievementDescription;  // the default text of the description
    engine::AssetRef<engine::Sprite> sprite;
    // Empty: the run hooks run in every run. Else only in runs without a challenge and in these challenges.
    std::vector<engine::AssetRef<ChallengeRunData>> excludeInChallenges;
    engine::Event<Achievment&> onAchivementUnlock;
    std::vector<engine::TemplateRef> itemsToUnlock;
    std::vector<engine::AssetRef<ChallengeRunData>> challengesToUnlock;
    bool isHiddenAchievement = false;  // not shown in lists, no texts
    bool showUiPopup = false;
    bool showAsAchievement = false;
    std::string popupTitle, popupAdditionalTitle;
    bool HideNameWhenNotUnlocked = false, HideDescriptionWhenNotUnlocked = false;
    int tierForUI = 0;
    bool unlockInEasyMode = false;
    std::vector<engine::AssetRef<RewardData_SO>> Rewards;
    bool skipLocalizationCollection = false;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    std::string NameKey() const { return "Achievement_Name_" + AchievementName; }
    std::string DescriptionKey() const { return "Achievement_Desc_" + AchievementName; }

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return skipLocalizationCollection || isHiddenAchievement; }

    // Once at start-up while locked; nothing by default.
    virtual void AwakeNotUnlocked(const AchivementArgs& args) { (void)args; }
    // Once at start-up when unlocked: grants the items and challenges again, announcing nothing.
    virtual void OnAwakeWhenUnlocked(const AchivementArgs& args);
    // The run hooks; nothing by default.
    virtual void OnRunStarted(const AchivementArgs& args) { (void)args; }
    virtual void OnRunVictory(const AchivementArgs& args) { (void)args; }
    virtual void OnRunDefeat(const AchivementArgs& args) { (void)args; }
    // The one way to unlock: in a run in which a developer cheat was used (CheatRunMark) nothing happens;
    // otherwise OnUnlock grants the items, then the challenges, then raises onAchivementUnlock.
    void UnlockAchivement(const AchivementArgs& args);

    // IRunAchievement
    int AchievementId() const override { return achievementId; }
    void GiveRewards() override;

protected:
    // The unlock itself; a kind that does more when it unlocks does it here and then calls the base.
    virtual void OnUnlock(const AchivementArgs& args);
    // The items, then the challenges, all without announcing.
    void Grant(const AchivementArgs& args) const;
    // Each challenge through Action_UnlockChallenge, with or without the popup `ui`.
    void GrantChallenges(const AchivementArgs& args, const engine::Template* ui, bool showPopup) const;
};

}  // namespace game
