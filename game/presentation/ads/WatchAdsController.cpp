// Showing a rewarded ad for a caller.
#include "game/presentation/ads/WatchAdsController.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/meta/ads/MediationAdsController.h"
#include "game/presentation/ui/MainMobileGameUIManager.h"

namespace game {

// Takes a caller's request for a rewarded ad, opens the waiting window and reports the outcome
// through onAdEndEvent. The window shows the ad; the ad service's events then come back here and
// count only while requestOpen_ is set. A completed ad reports true and a failure false, while a
// closed or cancelled one ends the request without an event.
void WatchAdsController::Read(engine::FieldReader& r) { r.Field("ADWaiting_prefab", ADWaiting_prefab); }

void WatchAdsController::Awake() {
    // The first instance stays and a later one removes itself.
    if (Instance && Instance != this) {
        world().Destroy(this);
        return;
    }
    Instance = this;
}

void WatchAdsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void WatchAdsController::Start() {
    // A duplicate that still gets here must not subscribe or be kept across scene loads.
    if (Instance != this) return;
    world().DontDestroyOnLoad(&gameObject());
    MediationAdsController::AdCompleted.Add(*this, [this] { OnAdShown(); });
    MediationAdsController::AdClosed.Add(*this, [this] {
        // No event is raised, so a caller learns of this from IsRequestOpen, as AdOfferButton does
        // in its Update.
        requestOpen_ = false;
        HideShowAdWaiting(false);
    });
    MediationAdsController::AdError.Add(*this, [this](const engine::AdError& e) {
        if (requestOpen_) AdError(e.message);
    });
}

void WatchAdsController::Request_ShowAd() {
    if (MediationAdsController::AdsUnavailable()) {
        engine::Log::Info("No ad can be shown: ads are unavailable");
        requestOpen_ = false;
        onAdEndEvent.Invoke(false);
        return;
    }
    // Set before the window opens, because the window can show a ready ad from its own Start, and
    // the answer counts only for an open request.
    requestOpen_ = true;
    HideShowAdWaiting(true);
}

void WatchAdsController::HideShowAdWaiting(bool isEnabled) {
    // An earlier window is replaced, since each window shows its ad only once and a new request
    // needs a fresh one.
    if (engine::GameObject* open = ADWaiting_instance.Get()) world().Destroy(open);
    ADWaiting_instance = nullptr;
    if (isEnabled && ADWaiting_prefab)
        ADWaiting_instance = MainMobileGameUIManager::InstantiateWindow(*ADWaiting_prefab.Get());
}

void WatchAdsController::OnAdShown() {
    if (!requestOpen_) return;  // one reward per request: a late or repeated one pays nothing
    // Cleared before the event, so listeners already see the request as closed.
    requestOpen_ = false;
    onAdEndEvent.Invoke(true);
    HideShowAdWaiting(false);
}

void WatchAdsController::AdError(const std::string& message) {
    engine::Log::Info("The ad failed: " + message);
    requestOpen_ = false;
    onAdEndEvent.Invoke(false);
    HideShowAdWaiting(false);
}

void WatchAdsController::CancelRequest() {
    requestOpen_ = false;
    HideShowAdWaiting(false);
}

ENGINE_COMPONENT(WatchAdsController);

}  // namespace game
