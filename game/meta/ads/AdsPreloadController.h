// AdsPreloadController: keeps one rewarded ad loaded, for the whole application run (the first one wins; a
// later copy removes its object). It loads when ads become enabled and again after every ad shown or closed;
// a failed load or show sets the status "Ad preload failed: <message> (Code: <code>)" and loads again after
// `_retryDelay` seconds of game time, a delay that grows by half with each failure up to 60 s and starts again
// from 3 s once an ad has loaded. One load and one retry wait at a time. `currentMessage` is the status that the
// waiting window shows.
#pragma once

#include <string>

#include "engine/ads/AdMediation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class AdsPreloadController : public engine::Component {
public:
    static constexpr float kFirstRetryDelay = 3;
    static constexpr float kLongestRetryDelay = 60;
    static inline AdsPreloadController* instance = nullptr;

    float _retryDelay = kFirstRetryDelay;  // seconds
    std::string currentMessage;

    void PreloadRewardedAd();
    void OnRewardedAdLoadFailed(const engine::AdError& error);
    void HandleNetworkError();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RetryAfter(float seconds);

    engine::RoutineHandle retry_;
    bool loadPending_ = false;  // a load was asked for and has not been answered
};

}  // namespace game
