// The revive window: opened by the window manager when the player's last heart is gone. While it is open the
// level timers hold and the saved run is gone (a revive that succeeds is saved again at the next transition).
// The player buys a revive with revive tokens (one red heart comes back and play goes on) or declines it (the
// run is lost). Its price grows with the revives used in the run: 1 token for the first three, 2 up to the
// eleventh, 3 after. Once either choice is made both buttons stop acting, so exactly one outcome is raised.
//
// A revive can also be had for a rewarded ad: `WatchAdButton` (the window's "Panel/WatchAd") carries the ad
// offer (AdOfferButton), hidden where no ad can be shown. An ad watched to its reward revives as a bought
// revive does, for no tokens; a failed ad closes the offer and the window waits for the other choices. Without
// an offer on it the button is hidden.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/run/player/ReviveHandOff.h"

namespace game {

class AdOfferButton;
class MusicPitchController;
class PlaySound;
class SpendCurrencyButton;

class ReviveWindowController : public engine::Component {
public:
    // The revive's events, shared with the run (they outlive every window).
    static inline engine::Event<>& OnReviveStart = ReviveHandOff::OnReviveStart;
    static inline engine::Event<>& OnReviveActivated = ReviveHandOff::OnReviveActivated;
    static inline engine::Event<>& OnReviveDeclined = ReviveHandOff::OnReviveDeclined;

    engine::Ref<SpendCurrencyButton> BuyReviveButton;
    engine::Ref<engine::Button> DeclineReviveButton;
    engine::Ref<game::MusicPitchController> MusicPitchController;  // own object's when not set
    engine::Ref<engine::Animator> DoctorAnim;
    engine::Ref<game::PlaySound> PlaySound;
    float exitDelay = 0.5f;  // real seconds
    engine::Ref<engine::GameObject> WatchAdButton;  // the ad revive: hidden until the ad service offers it

    void Read(engine::FieldReader& r) override;

    // The price of the next revive from the revives used in this run.
    static int GetReviveCost();
    // The buy button took the price: a revive.
    void OnActivate();
    void OnDecline();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Both buttons and the ad offer stop acting.
    void Choose();
    AdOfferButton* AdOffer() const;
    engine::Routine ExitAnim(bool isSuccess);
    bool chosen_ = false;   // a choice was made: the buttons no longer act
    bool holding_ = false;  // the level timers are held by this window
};

}  // namespace game
