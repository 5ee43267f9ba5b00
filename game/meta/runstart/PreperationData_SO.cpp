// The preparation items of a campaign or a challenge.
#include "game/meta/runstart/PreperationData_SO.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/campaign/CompainLevelsData_SO.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/items/ItemHolder_SO.h"

namespace game {

// Tells whether this set of preparation items belongs to a given run, and finds the item for a
// kind by scanning the list in order. A challenge matches by being the same asset, a campaign by
// its own Equals.
void PreperationData_SO::PreperationChallengeElement::Read(engine::FieldReader& r) {
    r.Required("kind", type);
    r.Required("itemPrefab", itemPrefab);
}

void PreperationData_SO::Read(engine::FieldReader& r) {
    r.Field("challenge", challenge);
    r.Field("campaign", campaign);
    r.Required("items", items);
}

void PreperationData_SO::Validate(engine::ContentProblems& problems) const {
    // The index in the message counts from zero: a bad third element is reported as
    // items[2].itemPrefab. An empty list raises no problem.
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].itemPrefab || !ItemHolder_SO::ItemOf(items[i].itemPrefab.Get()))
            Problem(problems, "items[" + std::to_string(i) + "].itemPrefab", "names no item template");
}

bool PreperationData_SO::CanGetItem(const ChallengeRunData* runChallenge) const {
    // The first test matters for a plain campaign run: there runChallenge is null, and an asset
    // without a challenge would otherwise compare equal to it.
    return challenge && challenge.Get() == runChallenge;
}

bool PreperationData_SO::CanGetItem(const CompainLevelsData_SO* runCampaign) const {
    return campaign && runCampaign && campaign->Equals(*runCampaign);
}

bool PreperationData_SO::TryGetItem(PreperationElementType type, const engine::Template*& item) const {
    for (const PreperationChallengeElement& element : items)
        if (element.type == type) {
            item = element.itemPrefab.Get();
            return true;
        }
    item = nullptr;
    return false;
}

ENGINE_ASSET(PreperationData_SO);

}  // namespace game
