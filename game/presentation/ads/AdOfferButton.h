// AdOfferButton: a window's offer of a rewarded ad (a revive, a doubled reward), on the offer's button. The
// window listens to OnAdRewarded and grants its reward there; it is raised at most once per offer, for a view
// watched to its reward. Where ads can never be shown (no ad network) the button is hidden from the start. A
// press asks the front door for an ad; an ad closed early or a waiting window closed leaves the offer open to
// try again and pays nothing; a failed load or show closes the offer: the button stops acting, its `label`
// gives way to `reason` (a label saying why), and the window goes on with its other choices. Withdraw() ends the offer
// when the window's choice has been made another way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class AdOfferButton : public engine::Component {
public:
    enum class State { Offered, Waiting, Rewarded, Failed, Withdrawn, Unavailable };

    engine::Ref<engine::Button> button;      // own object's when not set
    engine::Ref<engine::GameObject> label;   // optional: what the ad pays; hidden when the offer fails
    engine::Ref<engine::GameObject> reason;  // optional: why the offer closed, shown when an ad failed
    engine::Event<> OnAdRewarded;

    void Read(engine::FieldReader& r) override;

    // An ad can be offered: ads are not off for good (the ad service has not refused to start).
    static bool CanOffer();

    void OnClick();
    void Withdraw();
    State state() const { return state_; }

protected:
    void Start() override;
    void Update() override;

private:
    void HideWhenUnavailable();
    void OnAdEnd(bool rewarded);
    void Close(State state);

    State state_ = State::Offered;
};

}  // namespace game
