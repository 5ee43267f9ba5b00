// The achievement base: its fields, texts and grants.
#include "game/meta/achievements/Achievment.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

// Gives an achievement its data, its language texts and the steps of an unlock. UnlockAchivement
// is the way in for a new unlock: it refuses in a cheat run, and otherwise OnUnlock makes the
// grants and raises onAchivementUnlock, through which the registry records it. An achievement
// unlocked earlier goes through OnAwakeWhenUnlocked, which makes the same grants without the
// event. GiveRewards is not part of either path here.
void Achievment::Read(engine::FieldReader& r) {
    r.Required("achievementId", achievementId);
    r.Required("AchievementName", AchievementName);
    r.Field("AchievementDescription", AchievementDescription);
    r.Field("sprite", sprite);
    r.Field("excludeInChallenges", excludeInChallenges);
    r.Field("itemsToUnlock", itemsToUnlock);
    r.Field("challengesToUnlock", challengesToUnlock);
    r.Field("isHiddenAchievement", isHiddenAchievement);
    r.Field("showUiPopup", showUiPopup);
    r.Field("showAsAchievement", showAsAchievement);
    r.Field("popupTitle", popupTitle);
    r.Field("popupAdditionalTitle", popupAdditionalTitle);
    r.Field("HideNameWhenNotUnlocked", HideNameWhenNotUnlocked);
    r.Field("HideDescriptionWhenNotUnlocked", HideDescriptionWhenNotUnlocked);
    r.Field("tierForUI", tierForUI);
    r.Field("unlockInEasyMode", unlockInEasyMode);
    r.Field("Rewards", Rewards);
    r.Field("skipLocalizationCollection", skipLocalizationCollection);
}

void Achievment::Validate(engine::ContentProblems& problems) const {
    if (AchievementName.empty()) Problem(problems, "AchievementName", "an achievement needs a name");
    for (const auto& reward : Rewards)
        if (!reward) Problem(problems, "Rewards", "an empty reward");
}

std::vector<LocalizedString> Achievment::OnLocalizationCollection() const {
    // Name and description are listed even when empty, the popup titles only when set. A popup key
    // is built from the text itself, so "Hero" gives ach_title_Hero, achievements with the same
    // title share one key, and rewording a title changes its key.
    std::vector<LocalizedString> texts{{NameKey(), AchievementName},
                                       {DescriptionKey(), AchievementDescription}};
    if (!popupTitle.empty()) texts.push_back({"ach_title_" + popupTitle, popupTitle});
    if (!popupAdditionalTitle.empty())
        texts.push_back({"ach_title_sub_" + popupAdditionalTitle, popupAdditionalTitle});
    return texts;
}

std::vector<std::string> Achievment::GetLocalizationIDs() const {
    std::vector<std::string> ids;
    // Taken from the collected texts, so the ids can't drift apart from what is collected.
    for (const LocalizedString& text : OnLocalizationCollection()) ids.push_back(text.id);
    return ids;
}

void Achievment::GrantChallenges(const AchivementArgs& args, const engine::Template* ui,
                                 bool showPopup) const {
    for (const auto& challenge : challengesToUnlock)
        Action_UnlockChallenge(challenge.Get(), ui, showPopup).DoAction(args);
}

void Achievment::Grant(const AchivementArgs& args) const {
    // Grant runs at every start for an unlocked achievement as well as at the unlock itself, so
    // the actions have to bear repeating, and the challenges are granted with no popup asked for.
    for (const engine::TemplateRef& item : itemsToUnlock) Action_UnlockItem(item.Get(), false).DoAction(args);
    GrantChallenges(args, nullptr, false);
}

void Achievment::OnAwakeWhenUnlocked(const AchivementArgs& args) {
    Grant(args);
}

void Achievment::UnlockAchivement(const AchivementArgs& args) {
    // A refusal grants and records nothing, so the achievement stays locked and can still be
    // earned later. Only this method tests the mark: grants for achievements unlocked earlier are
    // not held back.
    if (CheatRunMark::IsCheatRun()) {
        engine::Log::Info("Achievement " + AchievementName + " not unlocked: a cheat was used in this run");
        return;
    }
    OnUnlock(args);
}

void Achievment::OnUnlock(const AchivementArgs& args) {
    // Grants come before the event, so its listeners find the items and challenges already
    // handled.
    Grant(args);
    onAchivementUnlock.Invoke(*this);
}

void Achievment::GiveRewards() {
    // Empty entries, which Validate reports, are passed over.
    for (const auto& reward : Rewards)
        if (reward) reward->GiveReward();
}

}  // namespace game
