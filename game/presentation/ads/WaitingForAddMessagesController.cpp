// The waiting window of an ad request.
#include "game/presentation/ads/WaitingForAddMessagesController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/ads/AdsPreloadController.h"
#include "game/meta/ads/MediationAdsController.h"
#include "game/presentation/ads/WatchAdsController.h"

namespace game {

void WaitingForAddMessagesController::Read(engine::FieldReader& r) {
    r.Field("messageText", messageText);
    r.Field("closeButton", closeButton);
}

void WaitingForAddMessagesController::Start() {
    adsPreloadController = AdsPreloadController::instance;
    if (closeButton)
        closeButton->onClick.Add(*this, [] {
            if (WatchAdsController::Instance) WatchAdsController::Instance->CancelRequest();
        });
    ShowWhenReady();
}

void WaitingForAddMessagesController::FixedUpdate() {
    if (messageText && adsPreloadController) messageText->SetText(adsPreloadController->currentMessage);
    ShowWhenReady();
}

void WaitingForAddMessagesController::ShowWhenReady() {
    // Once per window, and so once per request: the ad is not asked for again at every step.
    if (shown_ || !MediationAdsController::IsAdReady()) return;
    shown_ = true;
    MediationAdsController::ShowAd();
}

ENGINE_COMPONENT(WaitingForAddMessagesController);

}  // namespace game
