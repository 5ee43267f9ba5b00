// WatchAdsController: shows a rewarded ad for a caller, kept for the whole application run (the first one
// wins; a later copy removes only its component). The caller listens to onAdEndEvent, then calls
// Request_ShowAd: the waiting window opens and shows the ad as soon as one is ready. Each request ends once:
// onAdEndEvent(true) when the ad was watched to its reward (then the waiting window closes), onAdEndEvent(false)
// when it failed to load or to show, or at once when ads are unavailable for good (no ad network). An ad
// closed before its reward, or the waiting window closed, ends the request without an event, so nothing is
// paid. A reward that comes with no request open pays nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class WatchAdsController : public engine::Component {
public:
    static inline WatchAdsController* Instance = nullptr;
    static inline engine::Event<bool> onAdEndEvent;

    engine::TemplateRef ADWaiting_prefab;
    engine::Ref<engine::GameObject> ADWaiting_instance;

    void Read(engine::FieldReader& r) override;

    void Request_ShowAd();
    // true: a new waiting window (replacing the open one) through the window manager; false: none.
    void HideShowAdWaiting(bool isEnabled);
    // The ad reached its reward.
    void OnAdShown();
    // The ad failed: the request ends without a reward.
    void AdError(const std::string& message);
    // The player closed the waiting window: the request ends without a reward.
    void CancelRequest();
    bool IsRequestOpen() const { return requestOpen_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool requestOpen_ = false;
};

}  // namespace game
