// AdMediation: the ad mediation service (a world service and system): it initialises with the application's
// key and creates a rewarded ad for an ad unit. Every answer (initialisation done or failed, an ad loaded or
// not, shown or not, rewarded, closed) is a callback on the main thread at the start of a later frame, never
// inside the call that asked for it.
//
//   auto* ads = world.Service<engine::AdMediation>();
//   ads->Init(appKey, [](bool ok, const std::string& why) { ... });          // a later frame
//   std::unique_ptr<engine::RewardedAd> ad = ads->CreateRewardedAd(unitId);
//   ad->loaded.Add(owner, [] { ... });  ad->Load();  ...  if (ad->IsReady()) ad->Show("");
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/NextFrameAnswers.h"

namespace engine {

// What the service says went wrong: its message and code.
struct AdError {
    std::string message;
    int code = 0;
};

class AdMediation;

// One rewarded ad of an ad unit: loaded, then shown once; a shown ad must be loaded again.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;

    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<const AdError&> displayFailed;
    Event<> rewarded;  // watched far enough to earn its reward; always before `closed`
    Event<> closed;    // the ad is gone from the screen, after its reward or without it

protected:
    // Expires with the ad: an answer posted for an ad that is gone is dropped.
    std::weak_ptr<const void> Life() const { return life_; }

private:
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

class AdMediation : public NextFrameAnswers {
public:
    using InitDone = std::function<void(bool success, const std::string& error)>;

    // Checks the service's set-up (logs what is missing); nothing by default.
    virtual void ValidateIntegration() {}
    // A metadata entry of the service, e.g. whether traffic is directed at children.
    virtual void SetMetaData(const std::string& key, const std::string& value) {
        (void)key;
        (void)value;
    }
    virtual void Init(const std::string& appKey, InitDone done) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

// Installs the service into a world (service and system); the world must not outlive it.
inline AdMediation* InstallAds(World& world, std::shared_ptr<AdMediation> ads) {
    return world.SetSystemService(std::move(ads));
}

}  // namespace engine
