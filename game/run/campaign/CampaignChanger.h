// Rewrites the run's own copy of a campaign before the run plays it (challenges install these); the shared
// campaign asset is never touched.
#pragma once

#include "engine/core/Assets.h"

namespace game {

class CompainLevelsData_SO;

class CampaignChanger : public engine::DataAsset {
public:
    virtual void ChangeCampaign(CompainLevelsData_SO& campaign) = 0;
};

}  // namespace game
