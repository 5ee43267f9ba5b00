// The ad mediation service's delivery of answers on a later frame.
#include "engine/ads/AdMediation.h"

namespace engine {

void AdMediation::BeginFrame(World&) {
    // Answers posted while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(posted_);
    for (auto& answer : due) answer();
}

AdMediation* InstallAds(World& world, std::shared_ptr<AdMediation> ads) {
    AdMediation* raw = ads.get();
    if (AdMediation* previous = world.Service<AdMediation>()) world.RemoveSystem(previous);
    world.SetService<AdMediation>(std::move(ads));
    if (raw) world.AddSystem(raw);
    return raw;
}

}  // namespace engine
