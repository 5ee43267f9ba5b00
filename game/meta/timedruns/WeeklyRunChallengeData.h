// WeeklyRunChallengeData: one run a weekly or daily period can offer: a campaign, or a challenge played on its
// own campaign or, when it has none, on `campaign`; its two reference scores (shown on the boards; the good one is the weekly-score achievement's
// threshold) and the time limit of the fast-finish score.
//   {"type": "WeeklyRunChallengeData", "id": "timedruns/DeepWeek", "campaign": "campaigns/Normal_C",
//    "GoodScore": 1500, "BadScore": 600, "secondsToFinish": 900}
#pragma once

#include "engine/core/Assets.h"

namespace game {

class ChallengeRunData;
class CompainLevelsData_SO;

class WeeklyRunChallengeData : public engine::DataAsset {
public:
    engine::AssetRef<ChallengeRunData> challenge;
    engine::AssetRef<CompainLevelsData_SO> campaign;  // used unless the challenge has a campaign of its own
    int GoodScore = 0;
    int BadScore = 0;
    float secondsToFinish = 600;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;

    // The challenge (or none), and the campaign: the challenge's own when it has one, else `campaign`.
    void GetChallengeAndCampaign(ChallengeRunData*& outChallenge, CompainLevelsData_SO*& outCampaign) const;
};

}  // namespace game
