// The revive window.
#include "game/presentation/wallet/ReviveWindowController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/ads/AdOfferButton.h"
#include "game/presentation/sound/MusicPitchController.h"
#include "game/presentation/sound/PlaySound.h"
#include "game/presentation/ui/CurrencyWidgets.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/level/BossRush_Timer.h"

namespace game {

void ReviveWindowController::Read(engine::FieldReader& r) {
    r.Field("BuyReviveButton", BuyReviveButton);
    r.Field("DeclineReviveButton", DeclineReviveButton);
    r.Field("MusicPitchController", MusicPitchController);
    r.Field("DoctorAnim", DoctorAnim);
    r.Field("PlaySound", PlaySound);
    r.Field("exitDelay", exitDelay);
    r.Field("WatchAdButton", WatchAdButton);
}

int ReviveWindowController::GetReviveCost() {
    const int used = StatisticsController::Instance ? StatisticsController::Instance->RevivesUsed : 0;
    if (used > 10) return 3;
    if (used < 3) return 1;
    return 2;
}

void ReviveWindowController::Start() {
    if (AdOfferButton* offer = AdOffer()) {
        offer->OnAdRewarded.Add(*this, [this] { OnActivate(); });  // a revive for the ad, no tokens spent
        WatchAdButton->SetActive(AdOfferButton::CanOffer());
    } else if (WatchAdButton) {
        WatchAdButton->SetActive(false);
    }
    if (SpendCurrencyButton* buy = BuyReviveButton.Get()) {
        buy->OnSpendSuccess.Add(*this, [this] { OnActivate(); });
        buy->SetAmmount(GetReviveCost());
    }
    if (DeclineReviveButton) DeclineReviveButton->onClick.Add(*this, [this] { OnDecline(); });
    if (!MusicPitchController) MusicPitchController = GetComponent<game::MusicPitchController>();
    BossRush_Timer::StopAllTimer();
    holding_ = true;
    OnReviveStart.Invoke();
}

void ReviveWindowController::OnDestroy() {
    // A window taken away before its choice (the scene unloads) lets the timers run again.
    if (holding_) BossRush_Timer::StartAllTimer();
}

void ReviveWindowController::OnActivate() {
    if (chosen_) return;
    Choose();
    if (PlaySound) PlaySound->Play();
    if (StatisticsController* statistics = StatisticsController::Instance) ++statistics->RevivesUsed;
    StartCoroutine(ExitAnim(true));
}

void ReviveWindowController::OnDecline() {
    if (chosen_) return;
    Choose();
    StartCoroutine(ExitAnim(false));
}

void ReviveWindowController::Choose() {
    chosen_ = true;
    if (SpendCurrencyButton* buy = BuyReviveButton.Get()) {
        buy->SetEnabled(false);  // takes no more tokens
        if (buy->button) buy->button->interactable = false;
    }
    if (DeclineReviveButton) DeclineReviveButton->interactable = false;
    if (AdOfferButton* offer = AdOffer()) offer->Withdraw();
}

AdOfferButton* ReviveWindowController::AdOffer() const {
    return WatchAdButton ? WatchAdButton->GetComponent<AdOfferButton>() : nullptr;
}

engine::Routine ReviveWindowController::ExitAnim(bool isSuccess) {
    if (game::MusicPitchController* pitch = MusicPitchController.Get()) {
        if (isSuccess)
            pitch->ResetPitch();
        else
            pitch->resetOnDisable = false;  // the music stays slowed down after a lost run
    }
    if (DoctorAnim) DoctorAnim->SetBool("Exit", true);
    co_await engine::WaitForSecondsRealtime{exitDelay};
    // The window's hold ends before the choice is told, so that what the choice starts may hold the clocks
    // again (a lost challenge run holds them until its scene ends).
    holding_ = false;
    BossRush_Timer::StartAllTimer();
    if (isSuccess)
        OnReviveActivated.Invoke();
    else
        OnReviveDeclined.Invoke();
    world().Destroy(&gameObject());  // gone at the end of this frame
}

ENGINE_COMPONENT(ReviveWindowController);

}  // namespace game
