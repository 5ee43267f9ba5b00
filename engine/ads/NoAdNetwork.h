// NoAdNetwork: the game's ad service where no ad network exists: its initialisation fails (on a later frame)
// with "no ad network on this device", and the ads it creates never load. So no ad is ever ready to show.
#pragma once

#include "engine/ads/AdMediation.h"

namespace engine {

class NoAdNetwork : public AdMediation {
public:
    static constexpr const char* kNoNetwork = "no ad network on this device";

    void Init(const std::string& appKey, InitDone done) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
};

}  // namespace engine
