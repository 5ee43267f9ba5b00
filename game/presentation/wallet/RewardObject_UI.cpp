// The reward row.
#include "game/presentation/wallet/RewardObject_UI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/achievements/Achievment.h"

namespace game {

namespace {

// Fills a reward row in one of two ways, for a single reward or for an achievement, with Show
// writing one amount and picture pair for both. Parts that are not set are skipped.
void Show(const engine::Ref<engine::Text>& amount, const engine::Ref<engine::Image>& picture,
          const RewardData_SO& reward) {
    if (amount) amount->SetText(std::to_string(reward.RewardCount));
    if (picture) picture->sprite.Set(reward.GetSprite());
}

}  // namespace

void RewardObject_UI::Read(engine::FieldReader& r) {
    r.Field("currencySprite1", currencySprite1);
    r.Field("currencySprite2", currencySprite2);
    r.Field("ammount1", ammount1);
    r.Field("ammount2", ammount2);
    r.Field("achName", achName);
    r.Field("achDesc", achDesc);
}

void RewardObject_UI::SetUp(const RewardData_SO& reward) {
    Show(ammount1, currencySprite1, reward);
    // The parent is switched off rather than the text, because the second reward sits in an object
    // of its own that has to vanish as a whole.
    if (ammount2 && ammount2->gameObject().parent()) ammount2->gameObject().parent()->SetActive(false);
    if (achDesc) achDesc->gameObject().SetActive(false);
}

void RewardObject_UI::SetUp(const Achievment& achievment) {
    // Empty references are dropped before slots are given out: a list of null, A, B shows A first
    // and B second.
    std::vector<const RewardData_SO*> rewards;
    for (const auto& reward : achievment.Rewards)
        if (reward) rewards.push_back(reward.Get());
    if (rewards.empty()) return;
    Show(ammount1, currencySprite1, *rewards[0]);
    const bool second = rewards.size() >= 2;
    if (second) Show(ammount2, currencySprite2, *rewards[1]);
    // Set both ways, so a row that showed one reward before gets its second slot back.
    if (ammount2 && ammount2->gameObject().parent()) ammount2->gameObject().parent()->SetActive(second);
    // The first id is the name and the second the description; a missing id leaves that text as it
    // was.
    const std::vector<std::string> ids = achievment.GetLocalizationIDs();
    if (achName && !ids.empty()) achName->SetText(MainLocalizationController::GetString(ids[0]));
    if (achDesc && ids.size() > 1) achDesc->SetText(MainLocalizationController::GetString(ids[1]));
}

ENGINE_COMPONENT(RewardObject_UI);

}  // namespace game
