// The ad mediation adapter.
#include "game/meta/ads/MediationAdsController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

// Turns the ad service's callbacks into static events that other code can subscribe to without
// holding this component. Awake claims Instance, Start initialises the service, and its answer
// reaches OnInit, which calls EnableAds on success. The static functions work through Instance and
// do nothing until EnableAds has set isAdsEnabled.
void MediationAdsController::Read(engine::FieldReader& r) {
    // A wrong length is reported but reading goes on, so one pass can report problems with both
    // keys.
    if (r.Required("appKey", appKey) && appKey.size() != 9)
        r.Error("appKey", "the application key has 9 characters");
    if (!r.Required("rewarderAddKey", rewarderAddKey)) return;
    const bool unitShape = rewarderAddKey.size() == 16 &&
                           std::all_of(rewarderAddKey.begin(), rewarderAddKey.end(), [](unsigned char c) {
                               // Taking unsigned char matters: std::islower and std::isdigit have
                               // undefined behaviour for negative values, which a plain char above
                               // 127 can become.
                               return std::islower(c) || std::isdigit(c);
                           });
    if (!unitShape) r.Error("rewarderAddKey", "the ad unit is 16 lower-case letters and digits");
}

void MediationAdsController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MediationAdsController::OnDestroy() {
    // A duplicate being destroyed must not clear the registration of the first one.
    if (Instance == this) Instance = nullptr;
}

void MediationAdsController::Start() {
    // A duplicate rejected in Awake must not initialise the service a second time.
    if (Instance != this) return;
    world().DontDestroyOnLoad(&gameObject());
    engine::AdMediation* service = world().Service<engine::AdMediation>();
    // Goes through the ordinary failure path, so isInitFailed is set and AdsUnavailable turns
    // true.
    if (!service) return OnInit(false, "no ad service");
    service->ValidateIntegration();
    // The traffic of the ads is not directed at children.
    service->SetMetaData("is_child_directed", "false");
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare pointer.
    engine::Ref<MediationAdsController> self(this);
    service->Init(appKey, [self](bool success, const std::string& error) {
        if (self) self->OnInit(success, error);
    });
}

void MediationAdsController::OnInit(bool success, const std::string& error) {
    if (!success) {
        isInitFailed = true;
        engine::Log::Info("Ads initialisation failed: " + error);
        return;
    }
    engine::Log::Info("Ads initialisation complete");
    EnableAds();
}

void MediationAdsController::EnableAds() {
    engine::AdMediation* service = world().Service<engine::AdMediation>();
    if (!service) return;
    rewardedAd_ = service->CreateRewardedAd(rewarderAddKey);
    if (!rewardedAd_) return;
    // The handlers are attached before AdsEnabled is raised, because a listener of that event may
    // request a load at once and its answer needs somewhere to go.
    rewardedAd_->loaded.Add(*this, [] { AdPrepared.Invoke(); });
    rewardedAd_->loadFailed.Add(*this, [](const engine::AdError& e) { AdError.Invoke(e); });
    rewardedAd_->displayFailed.Add(*this, [](const engine::AdError& e) { AdError.Invoke(e); });
    rewardedAd_->rewarded.Add(*this, [] { AdCompleted.Invoke(); });
    rewardedAd_->closed.Add(*this, [] { AdClosed.Invoke(); });
    // Set before the event: AdsPreloadController checks this flag through CanInitialize when it
    // reacts, and would otherwise skip the first load.
    isAdsEnabled = true;
    AdsEnabled.Invoke();
}

bool MediationAdsController::IsAdReady() {
    return Instance && Instance->isAdsEnabled && Instance->rewardedAd_ && Instance->rewardedAd_->IsReady();
}

void MediationAdsController::RequestAd() {
    if (!Instance || !Instance->isAdsEnabled || !Instance->rewardedAd_) return;
    Instance->rewardedAd_->Load();
    AdRequested.Invoke();
}

void MediationAdsController::ShowAd(const std::string& placementName) {
    if (!Instance || !Instance->isAdsEnabled || !Instance->rewardedAd_) return;
    Instance->rewardedAd_->Show(placementName);
}

ENGINE_COMPONENT(MediationAdsController);

}  // namespace game
