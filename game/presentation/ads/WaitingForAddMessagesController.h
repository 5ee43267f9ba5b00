// WaitingForAddMessagesController: the waiting window of an ad request. It shows the preloader's status at
// every fixed step and shows the ad once, as soon as one is ready (at its start when one is ready already);
// its close button ends the request without a reward.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class AdsPreloadController;

class WaitingForAddMessagesController : public engine::Component {
public:
    engine::Ref<AdsPreloadController> adsPreloadController;  // taken when the window starts
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> closeButton;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ShowWhenReady();

    bool shown_ = false;
};

}  // namespace game
