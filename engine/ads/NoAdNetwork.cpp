// The ad service without an ad network.
#include "engine/ads/NoAdNetwork.h"

namespace engine {

namespace {

// Ads that answer every Load and Show with a failure, posted through the function the network
// hands them so that it arrives on a later frame, not inside the request.
class NoAd : public RewardedAd {
public:
    explicit NoAd(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {}
    void Load() override { Fail(loadFailed); }
    bool IsReady() const override { return false; }
    void Show(const std::string&) override { Fail(displayFailed); }

private:
    void Fail(Event<const AdError&>& event) {
        // The event is a member of this ad, so its reference may be used only while the life token
        // locks.
        post_([life = Life(), &event] {
            if (life.lock()) event.Invoke(AdError{NoAdNetwork::kNoNetwork, 0});
        });
    }
    std::function<void(std::function<void()>)> post_;
};

}  // namespace

void NoAdNetwork::Init(const std::string&, InitDone done) {
    Post([done = std::move(done)] {
        if (done) done(false, kNoNetwork);
    });
}

std::unique_ptr<RewardedAd> NoAdNetwork::CreateRewardedAd(const std::string&) {
    return std::make_unique<NoAd>([this](std::function<void()> answer) { Post(std::move(answer)); });
}

}  // namespace engine
