// ScriptedAdNetwork: the ad service that tests script. Initialisation succeeds unless told otherwise; each
// Load takes the next scripted outcome (loaded, or failed with an error; loaded once the script is used up);
// each Show of a loaded ad takes the next scripted view (watched to the end: rewarded, then closed; closed
// early: closed only; failing to show: a display failure; watched to the end once the script is used up).
// Showing an ad that is not loaded fails to show; a loaded ad stays ready until it is on the screen. Answers
// come at the start of the next frame, like a real service's, and it counts what it was asked.
#pragma once

#include <deque>
#include <optional>

#include "engine/ads/AdMediation.h"

namespace engine {

class ScriptedAdNetwork : public AdMediation {
public:
    enum class View { Full, EarlyClose, ShowFailure };

    bool initSucceeds = true;
    std::deque<std::optional<AdError>> loads;  // nothing: the load succeeds
    std::deque<View> views;
    int loadRequests = 0;
    int showRequests = 0;

    void Init(const std::string& appKey, InitDone done) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    class Ad;
};

}  // namespace engine
