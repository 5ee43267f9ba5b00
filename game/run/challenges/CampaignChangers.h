// The challenges' rewrites of the run's copy of a campaign:
// - AbyssMode_CampaignChanger: every plain or enlarged level step becomes a boss rush of copies of its
//   level, of levelDimentions[0], [1], ... boards, then maxIndexLevelDimention boards each; a level with
//   several start rooms keeps its step (and uses its count up all the same).
// - SpeedRunMode_CampaignChanger: every level is timed, timerLength seconds, with `prefab`'s timer.
// - XXL_CampaignChanger: every level step found among the tiers loads its level one size tier larger; the
//   largest tier stays.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Template.h"
#include "game/run/campaign/CampaignChanger.h"

namespace game {

class ProgressionAction;
class Progression_LoadBossRush;

class AbyssMode_CampaignChanger : public CampaignChanger {
public:
    engine::AssetRef<Progression_LoadBossRush> template_;  // "template" in content
    std::vector<int> levelDimentions;
    int maxIndexLevelDimention = 3;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    void ChangeCampaign(CompainLevelsData_SO& campaign) override;
};

class SpeedRunMode_CampaignChanger : public CampaignChanger {
public:
    int timerLength = 60;    // seconds
    engine::TemplateRef prefab;  // a BossRush_Timer template

    void Read(engine::FieldReader& r) override;
    void ChangeCampaign(CompainLevelsData_SO& campaign) override;
};

class XXL_CampaignChanger : public CampaignChanger {
public:
    std::vector<engine::AssetRef<ProgressionAction>> loadLevelsSizeByTier;  // smallest first

    void Read(engine::FieldReader& r) override;
    void ChangeCampaign(CompainLevelsData_SO& campaign) override;
};

}  // namespace game
