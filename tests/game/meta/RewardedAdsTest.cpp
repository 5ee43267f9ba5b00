// Rewarded ads through the game's adapter, front door and waiting window, over the scripted ad service: each
// path of a request (a view watched to the end, an ad closed early, a load that fails, a show that fails, a
// request made before the service is ready) ends the request once and pays only a view watched to its
// reward, once; the ad is asked to show once per request; failed loads are retried after a delay that grows
// and starts again after a success; and where no ad network exists, nothing is ever ready or waits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ads/NoAdNetwork.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Content.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/present/Presentation.h"
#include "game/meta/ads/AdsPreloadController.h"
#include "game/meta/ads/MediationAdsController.h"
#include "game/presentation/ads/WaitingForAddMessagesController.h"
#include "game/presentation/ads/WatchAdsController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace meta_tests {
namespace {

using engine::AdError;
using View = engine::ScriptedAdNetwork::View;
using game::MediationAdsController;
using game::WatchAdsController;

// The shipped ads object of the boot scene and a window manager, over an ad service of the test's choice.
class AdsFixture {
public:
    // With `settle` the first frames run: the adapter starts, the service answers, the first load is answered.
    explicit AdsFixture(std::shared_ptr<engine::AdMediation> service, float frame = 1.0f / 60.0f,
                        bool settle = true)
        : content(UG_CONTENT_DIR) {
        content.Load();
        const engine::Json boot = *content.FindScene("Boot");
        engine::Json ads;
        for (const auto& object : boot["objects"])
            if (object.value("name", "") == "Ads") ads = object;
        engine::Json scene = {{"objects", engine::Json::array()}};
        scene["objects"].push_back(ads);
        scene["objects"].push_back(engine::Json::parse(
            R"({"name": "Windows", "components": [{"type": "Canvas"}, {"type": "MainMobileGameUIManager"}]})"));
        content.AddScene("AdsTest", scene.dump());
        world = std::make_unique<engine::World>(content);
        present = std::make_unique<engine::HeadlessPresentation>(*world);
        if (service) engine::InstallAds(*world, service);
        driver = std::make_unique<engine::HeadlessDriver>(*world, frame);
        world->LoadSceneNow("AdsTest");
        WatchAdsController::onAdEndEvent.Add(*world->Find("Windows"), [this](bool rewarded) {
            (rewarded ? rewards : failures) += 1;
        });
        if (settle) driver->Frames(3);
    }
    ~AdsFixture() { world->Shutdown(); }

    bool WindowOpen() const {
        return world->FindObjectOfType<game::WaitingForAddMessagesController>(true) != nullptr;
    }

    engine::Content content;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::HeadlessPresentation> present;
    std::unique_ptr<engine::HeadlessDriver> driver;
    int rewards = 0;   // what the offer pays: one per view watched to its reward
    int failures = 0;  // requests that ended with a failure
};

TEST(RewardedAdsTest, EachPathEndsItsRequestOnceAndPaysOnlyAViewWatchedToItsReward) {
    const struct {
        const char* name;
        std::vector<std::optional<AdError>> loads;
        std::vector<View> views;
        bool requestFirst;  // the request comes before the service has answered anything
        int rewards, failures;
    } cases[] = {
        {"watched to the end", {}, {View::Full}, false, 1, 0},
        {"closed early", {}, {View::EarlyClose}, false, 0, 0},
        {"the load fails", {AdError{"no fill", 509}}, {}, true, 0, 1},
        {"the show fails", {}, {View::ShowFailure}, false, 0, 1},
        {"asked for before the service is ready", {}, {View::Full}, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = std::make_shared<engine::ScriptedAdNetwork>();
        service->loads.assign(c.loads.begin(), c.loads.end());
        service->views.assign(c.views.begin(), c.views.end());
        // Frames of 0.1 s run five fixed steps each: the waiting window sees a ready ad several times.
        AdsFixture f(service, 0.1f, !c.requestFirst);
        EXPECT_EQ(MediationAdsController::IsAdReady(), !c.requestFirst);
        WatchAdsController::Instance->Request_ShowAd();
        EXPECT_TRUE(f.WindowOpen());
        f.driver->Frames(c.requestFirst ? 2 : 0);
        EXPECT_TRUE(f.WindowOpen() || !c.requestFirst) << "waits for the service";
        f.driver->Frames(5);
        EXPECT_EQ(f.rewards, c.rewards);
        EXPECT_EQ(f.failures, c.failures);
        EXPECT_FALSE(f.WindowOpen());
        EXPECT_FALSE(WatchAdsController::Instance->IsRequestOpen());
        EXPECT_EQ(service->showRequests, c.loads.empty() ? 1 : 0) << "once per request";
        MediationAdsController::AdCompleted.Invoke();  // a stray reward with no request open
        EXPECT_EQ(f.rewards, c.rewards);
    }
}

TEST(RewardedAdsTest, FailedLoadsAreRetriedLaterAndLaterUntilASuccessStartsTheDelayAgain) {
    auto service = std::make_shared<engine::ScriptedAdNetwork>();
    const AdError noFill{"no fill", 509};
    service->loads = {noFill, noFill, noFill, std::nullopt, noFill};
    AdsFixture f(service, 0.05f, false);
    std::vector<double> loadTimes;
    MediationAdsController::AdRequested.Add(*f.world->Find("Windows"),
                                            [&] { loadTimes.push_back(f.world->time().time); });
    f.driver->RunFor(25);
    ASSERT_EQ(loadTimes.size(), 4u) << "three failures, then the ad that loads; nothing in between";
    EXPECT_NEAR(loadTimes[1] - loadTimes[0], 4.5, 0.11);
    EXPECT_NEAR(loadTimes[2] - loadTimes[1], 6.75, 0.11);
    EXPECT_NEAR(loadTimes[3] - loadTimes[2], 10.125, 0.11);
    EXPECT_EQ(game::AdsPreloadController::instance->currentMessage, "Ad ready");
    EXPECT_TRUE(MediationAdsController::IsAdReady());

    WatchAdsController::Instance->Request_ShowAd();  // watched; the next load fails
    f.driver->RunFor(1);
    EXPECT_EQ(f.rewards, 1);
    ASSERT_EQ(loadTimes.size(), 5u) << "one load after the view, though it was rewarded and closed";
    EXPECT_EQ(game::AdsPreloadController::instance->currentMessage, "Ad preload failed: no fill (Code: 509)");
    f.driver->RunFor(10);
    ASSERT_EQ(loadTimes.size(), 6u);
    EXPECT_NEAR(loadTimes[5] - loadTimes[4], 4.5, 0.11) << "after the success, not 15.1875 s";
}

TEST(RewardedAdsTest, WithoutAnAdNetworkNoAdIsReadyAndARequestEndsAtOnceWithoutAWindow) {
    engine::LogCapture log;
    AdsFixture f(std::make_shared<engine::NoAdNetwork>());
    f.driver->RunFor(2);
    EXPECT_TRUE(log.Contains("Ads initialisation failed: no ad network on this device"));
    EXPECT_FALSE(MediationAdsController::IsAdReady());
    EXPECT_TRUE(MediationAdsController::AdsUnavailable());
    WatchAdsController::Instance->Request_ShowAd();
    EXPECT_EQ(f.failures, 1);
    EXPECT_EQ(f.rewards, 0);
    EXPECT_FALSE(f.WindowOpen());
}

// The shipped game: no service answers (as in the game, whose service has no network), nothing waits on an
// ad and no ad window is open while a run is played.
TEST(RewardedAdsTest, TheShippedGameOffersNoAdAndNothingWaitsOnOne) {
    run_tests::ShippedRunFixture game;
    game.Launch();
    ASSERT_TRUE(game.FinishTransition());
    EXPECT_FALSE(MediationAdsController::IsAdReady());
    EXPECT_TRUE(MediationAdsController::AdsUnavailable());
    EXPECT_FALSE(game.world->FindObjectOfType<game::WaitingForAddMessagesController>(true));
    EXPECT_FALSE(WatchAdsController::Instance->IsRequestOpen());
}

}  // namespace
}  // namespace meta_tests
