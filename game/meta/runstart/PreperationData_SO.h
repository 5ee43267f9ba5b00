// PreperationData_SO: the preparation items of one campaign or one challenge: for each kind of preparation
// item (basic, normal, valuable, random) the item a copy of that kind is. The preparation window offers the
// kinds of the asset that matches the next run (its challenge first, else its campaign, else the default).
//   {"type": "PreperationData_SO", "id": "preparation/Easy", "campaign": "campaigns/Easy_C",
//    "items": [{"kind": "basic", "itemPrefab": "items/CoinPurse"}, {"kind": "normal", "itemPrefab": "items/Breakfast"}]}
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "game/foundation/profile/ProfileRecords.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;

class PreperationData_SO : public engine::DataAsset {
public:
    struct PreperationChallengeElement {
        PreperationElementType type = PreperationElementType::basic;
        engine::TemplateRef itemPrefab;
        void Read(engine::FieldReader& r);
    };

    engine::AssetRef<ChallengeRunData> challenge;
    engine::AssetRef<CompainLevelsData_SO> campaign;
    std::vector<PreperationChallengeElement> items;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    bool CanGetItem(const ChallengeRunData* runChallenge) const;
    // Campaigns are the same by their names.
    bool CanGetItem(const CompainLevelsData_SO* runCampaign) const;
    // The first element's item of that kind, else false and none.
    bool TryGetItem(PreperationElementType type, const engine::Template*& item) const;
    std::vector<PreperationChallengeElement> GetAllItems() const { return items; }
};

}  // namespace game

template <>
struct engine::EnumNames<game::PreperationElementType> {
    using T = game::PreperationElementType;
    static constexpr std::pair<std::string_view, T> values[] = {
        {"basic", T::basic}, {"normal", T::normal}, {"valuable", T::valuable}, {"random", T::random}};
};
