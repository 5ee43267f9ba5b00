// The ad service that tests script.
#include "engine/ads/ScriptedAdNetwork.h"

namespace engine {

// Plays back a test's script. Requests are counted and scripted outcomes taken from the front of
// the network's queues at once, while the events and the change of readiness wait for the posted
// answer. The ad keeps a reference to its network, which must outlive its use.
class ScriptedAdNetwork::Ad : public RewardedAd {
public:
    explicit Ad(ScriptedAdNetwork& network) : network_(network) {}

    void Load() override {
        ++network_.loadRequests;
        std::optional<AdError> failure;
        if (!network_.loads.empty()) {
            failure = network_.loads.front();
            network_.loads.pop_front();
        }
        Answer([this, failure] {
            if (failure) return loadFailed.Invoke(*failure);
            ready_ = true;
            loaded.Invoke();
        });
    }
    bool IsReady() const override { return ready_; }
    void Show(const std::string&) override {
        ++network_.showRequests;
        // This path returns before the queue is touched, so a Show without a loaded ad counts as a
        // request but uses up no scripted view.
        if (!ready_) return Answer([this] { displayFailed.Invoke(AdError{"the ad is not loaded", 509}); });
        View view = View::Full;
        if (!network_.views.empty()) {
            view = network_.views.front();
            network_.views.pop_front();
        }
        // Ready until the ad is on the screen, as a real service's ad is.
        Answer([this, view] {
            // Cleared before the events, so a handler already sees the ad as spent, after a
            // display failure too.
            ready_ = false;
            switch (view) {
                case View::Full:
                    rewarded.Invoke();
                    closed.Invoke();
                    break;
                case View::EarlyClose: closed.Invoke(); break;
                case View::ShowFailure: displayFailed.Invoke(AdError{"the ad could not be shown", 510}); break;
            }
        });
    }

private:
    void Answer(std::function<void()> answer) {
        network_.Post([life = Life(), answer = std::move(answer)] {
            if (life.lock()) answer();
        });
    }
    ScriptedAdNetwork& network_;
    bool ready_ = false;
};

void ScriptedAdNetwork::Init(const std::string&, InitDone done) {
    Post([this, done = std::move(done)] {
        // Read when the answer runs, not when Init is called, so a change in between counts.
        if (done) done(initSucceeds, initSucceeds ? "" : "initialisation refused");
    });
}

std::unique_ptr<RewardedAd> ScriptedAdNetwork::CreateRewardedAd(const std::string&) {
    return std::make_unique<Ad>(*this);
}

}  // namespace engine
