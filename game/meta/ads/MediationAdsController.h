// MediationAdsController: the adapter of the ad mediation service, kept for the whole application run (the
// first one wins; a later copy removes its object). When it starts it initialises the service with `appKey`;
// once that succeeds it creates the rewarded ad of `rewarderAddKey` and raises the ad's answers as static
// events: AdPrepared (loaded), AdError (a load or a show failed), AdCompleted (rewarded), AdClosed. Until then,
// and for good when the initialisation fails (as it does where no ad network exists), ads are disabled: no
// ad is ready, and asking for a load or a show does nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/ads/AdMediation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class MediationAdsController : public engine::Component {
public:
    static inline MediationAdsController* Instance = nullptr;
    static inline engine::Event<> AdRequested, AdPrepared, AdCompleted, AdClosed;
    static inline engine::Event<const engine::AdError&> AdError;
    // Ads have become enabled: the service is initialised and the rewarded ad exists (nothing asks for a load
    // before that, so the preloader loads the first ad on it).
    static inline engine::Event<> AdsEnabled;

    bool isAdsEnabled = false;
    bool isInitFailed = false;   // the service refused to start (or there is none): ads stay off
    std::string appKey;          // the service's application key: 9 characters
    std::string rewarderAddKey;  // the rewarded ad unit: 16 lower-case letters and digits

    void Read(engine::FieldReader& r) override;

    static bool IsAdReady();
    // Asks the service to load the ad, then raises AdRequested.
    static void RequestAd();
    static void ShowAd(const std::string& placementName = "");
    static bool CanInitialize() { return Instance && Instance->isAdsEnabled; }
    // The ads will never be enabled in this application run.
    static bool AdsUnavailable() { return !Instance || Instance->isInitFailed; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnInit(bool success, const std::string& error);
    void EnableAds();

    std::unique_ptr<engine::RewardedAd> rewardedAd_;
};

}  // namespace game
