// The achievement popup.
#include "game/presentation/ui/GameUI_AnievementPopup.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/run/items/Item.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Fills one popup from an achievement and destroys its object when its time is up. SetUp writes to
// whichever widgets the template has, using RewardsLine for the rewards text, and hides the icon,
// rewards and unlocks objects when there is nothing to put in them. Update counts the time by
// itself, so the countdown needs no call to start and does not depend on SetUp.
std::string GameUI_AnievementPopup::RewardsLine(const Achievment& achievement) const {
    std::string line;
    for (const auto& reward : achievement.Rewards) {
        if (!reward) continue;
        // Tests the text and not the position, so a skipped first reward leaves no leading gap.
        if (!line.empty()) line += "  ";
        line += "+" + std::to_string(reward->RewardCount);
        const auto currency = static_cast<size_t>(reward->type);
        // The currency's number is the index into currencySprites. With sprites {3, 4}, a count of
        // 50 in currency 1 gives "+50 <sprite=4>"; a currency past the end of the list, or one set
        // to -1, shows its count alone.
        if (currency < currencySprites.size() && currencySprites[currency] >= 0)
            line += " <sprite=" + std::to_string(currencySprites[currency]) + ">";
    }
    return line;
}

void GameUI_AnievementPopup::Read(engine::FieldReader& r) {
    r.Field("timeAlive", timeAlive);
    r.Field("icon", icon);
    r.Field("title", title);
    r.Field("achievementName", achievementName);
    r.Field("description", description);
    r.Field("rewards", rewards);
    r.Field("unlocks", unlocks);
    r.Field("currencySprites", currencySprites);
}

void GameUI_AnievementPopup::SetUp(const Achievment& achievement) {
    if (icon) {
        icon->sprite.Set(achievement.sprite.Get());
        icon->gameObject().SetActive(achievement.sprite.Get() != nullptr);
    }
    // An achievement without a popupTitle leaves the template's own title text in place.
    if (title && !achievement.popupTitle.empty())
        title->SetText(MainLocalizationController::GetString("ach_title_" + achievement.popupTitle));
    if (achievementName)
        achievementName->SetText(MainLocalizationController::GetString(achievement.NameKey()));
    if (description)
        description->SetText(MainLocalizationController::GetString(achievement.DescriptionKey()));
    if (rewards) {
        const std::string line = RewardsLine(achievement);
        rewards->SetText(line);
        rewards->gameObject().SetActive(!line.empty());
    }
    if (unlocks) {
        std::string names;
        for (const engine::TemplateRef& item : achievement.itemsToUnlock)
            if (const Item* granted = ItemHolder_SO::ItemOf(item.Get()))
                names +=
                    (names.empty() ? "" : ", ") + MainLocalizationController::GetString(granted->NameKey());
        // The prefix is joined to the first name as it is, so any colon or space between them has
        // to be part of the localized string.
        unlocks->SetText(
            names.empty() ? "" : MainLocalizationController::GetString("Achievement_NewItems") + names);
        // Visibility follows the names found, not itemsToUnlock: entries that give no Item are
        // skipped, so the list can have entries while the text is empty.
        unlocks->gameObject().SetActive(!names.empty());
    }
}

void GameUI_AnievementPopup::Update() {
    shownFor_ += time().unscaledDeltaTime;
    // With timeAlive 5 and 1.5 seconds shown, the next frame is requested in 3.5 seconds; frames
    // that come earlier just shorten the remainder.
    if (shownFor_ >= timeAlive)
        world().Destroy(&gameObject());
    else
        world().RequestFrameIn(timeAlive - shownFor_);  // it goes on time on a still screen too
}

ENGINE_COMPONENT(GameUI_AnievementPopup);

}  // namespace game
