// Keeping a rewarded ad loaded.
#include "game/meta/ads/AdsPreloadController.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/meta/ads/MediationAdsController.h"

namespace game {

void AdsPreloadController::Awake() {
    if (instance && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void AdsPreloadController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsPreloadController::Start() {
    if (instance != this) return;
    world().DontDestroyOnLoad(&gameObject());
    _retryDelay = kFirstRetryDelay;
    MediationAdsController::AdClosed.Add(*this, [this] { PreloadRewardedAd(); });
    MediationAdsController::AdCompleted.Add(*this, [this] { PreloadRewardedAd(); });
    MediationAdsController::AdError.Add(*this, [this](const engine::AdError& e) {
        loadPending_ = false;
        OnRewardedAdLoadFailed(e);
    });
    MediationAdsController::AdsEnabled.Add(*this, [this] { PreloadRewardedAd(); });
    // A success ends the run of failures: the next one waits the first delay again.
    MediationAdsController::AdPrepared.Add(*this, [this] {
        loadPending_ = false;
        _retryDelay = kFirstRetryDelay;
        currentMessage = "Ad ready";
    });
    PreloadRewardedAd();  // before the service is initialised this asks for nothing
}

void AdsPreloadController::PreloadRewardedAd() {
    if (MediationAdsController::IsAdReady()) {
        currentMessage = "Ad ready";
        return;
    }
    // One load at a time: an ad both rewarded and closed asks only once, and one failure counts once.
    if (loadPending_ || !MediationAdsController::CanInitialize()) return;
    loadPending_ = true;
    MediationAdsController::RequestAd();
}

void AdsPreloadController::OnRewardedAdLoadFailed(const engine::AdError& error) {
    currentMessage = "Ad preload failed: " + error.message + " (Code: " + std::to_string(error.code) + ")";
    HandleNetworkError();
}

void AdsPreloadController::HandleNetworkError() {
    _retryDelay = std::min(_retryDelay * 1.5f, kLongestRetryDelay);
    retry_.Stop();
    retry_ = StartCoroutine(RetryAfter(_retryDelay));
}

engine::Routine AdsPreloadController::RetryAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PreloadRewardedAd();
}

ENGINE_COMPONENT(AdsPreloadController);

}  // namespace game
