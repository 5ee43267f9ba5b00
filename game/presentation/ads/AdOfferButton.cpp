// A window's offer of a rewarded ad.
#include "game/presentation/ads/AdOfferButton.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/ads/MediationAdsController.h"
#include "game/presentation/ads/WatchAdsController.h"

namespace game {

void AdOfferButton::Read(engine::FieldReader& r) {
    r.Field("button", button);
    r.Field("label", label);
    r.Field("reason", reason);
}

void AdOfferButton::Start() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    if (reason) reason->SetActive(false);
    if (button) button->onClick.Add(*this, [this] { OnClick(); });
    WatchAdsController::onAdEndEvent.Add(*this, [this](bool rewarded) { OnAdEnd(rewarded); });
    HideWhenUnavailable();
}

bool AdOfferButton::CanOffer() {
    return !MediationAdsController::AdsUnavailable() && WatchAdsController::Instance;
}

void AdOfferButton::HideWhenUnavailable() {
    // Known for good once the ad service has answered its initialisation (a frame after the game starts).
    if (state_ != State::Offered || CanOffer()) return;
    engine::Log::Info("No ad is offered: ads are unavailable");
    state_ = State::Unavailable;
    gameObject().SetActive(false);
}

void AdOfferButton::OnClick() {
    if (state_ != State::Offered || !WatchAdsController::Instance) return;
    state_ = State::Waiting;
    WatchAdsController::Instance->Request_ShowAd();
}

void AdOfferButton::Update() {
    HideWhenUnavailable();
    // The request ended without an answer (the ad was closed before its reward, or the waiting window was):
    // nothing is paid and the offer stands.
    if (state_ == State::Waiting && !(WatchAdsController::Instance && WatchAdsController::Instance->IsRequestOpen()))
        state_ = State::Offered;
}

void AdOfferButton::OnAdEnd(bool rewarded) {
    if (state_ != State::Waiting) return;  // another caller's request
    if (!rewarded) {
        Close(State::Failed);
        if (label) label->SetActive(false);
        if (reason) reason->SetActive(true);
        return;
    }
    Close(State::Rewarded);
    OnAdRewarded.Invoke();
}

void AdOfferButton::Withdraw() {
    if (state_ == State::Offered || state_ == State::Waiting) Close(State::Withdrawn);
}

void AdOfferButton::Close(State state) {
    state_ = state;
    if (button) button->interactable = false;
}

ENGINE_COMPONENT(AdOfferButton);

}  // namespace game
