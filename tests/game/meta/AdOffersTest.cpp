// The ad offers of the revive window and of the end-of-run reward window in the shipped game, over the
// scripted ad service: each path of an ad once (watched to the end, closed early, a load that fails, a show
// that fails) with what the player gets after it: a revive that costs no token, or the window's money once
// more, and never a second reward. Where no ad network exists (the game's own service) neither window shows
// its ad button and nothing waits on an ad.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/ads/NoAdNetwork.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/meta/ads/MediationAdsController.h"
#include "game/presentation/ads/AdOfferButton.h"
#include "game/presentation/ads/WaitingForAddMessagesController.h"
#include "game/presentation/wallet/ReviveWindowController.h"
#include "game/presentation/wallet/RewardWindowController.h"
#include "game/run/endofrun/GameOverScreenController.h"
#include "game/run/endofrun/RunHud.h"
#include "game/run/endofrun/StatisticsController.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerHPController.h"
#include "tests/game/meta/MetaRunFixture.h"

namespace meta_tests {
namespace {

using engine::AdError;
using View = engine::ScriptedAdNetwork::View;
using Offer = game::AdOfferButton;
using Type = game::MainCurencyController::CurencyType;

struct AdPath {
    const char* name;
    std::vector<std::optional<AdError>> loads;  // the first is answered as the game starts
    std::vector<View> views;
    bool rewarded;
    Offer::State after;  // the offer once the ad has ended
};
const AdPath kPaths[] = {
    {"watched to the end", {}, {View::Full}, true, Offer::State::Rewarded},
    {"closed early", {}, {View::EarlyClose}, false, Offer::State::Offered},
    // Every load fails for a while: the one at the start, and the retry that the open request waits for.
    {"the load fails", std::vector<std::optional<AdError>>(5, AdError{"no fill", 509}), {}, false,
     Offer::State::Failed},
    {"the show fails", {}, {View::ShowFailure}, false, Offer::State::Failed},
};

// The shipped game over the test campaign with an ad service of the test's choice.
class AdOffersFixture : public MetaRunFixture {
public:
    explicit AdOffersFixture(std::shared_ptr<engine::AdMediation> service) : MetaRunFixture(false) {
        ads = std::move(service);
        Launch();
        EXPECT_TRUE(FinishTransition());
        activated = game::ReviveWindowController::OnReviveActivated.Add([this] { ++activations; });
        declined = game::ReviveWindowController::OnReviveDeclined.Add([this] { ++declines; });
    }
    ~AdOffersFixture() {
        game::ReviveWindowController::OnReviveActivated.Remove(activated);
        game::ReviveWindowController::OnReviveDeclined.Remove(declined);
    }

    game::ReviveWindowController* ReviveWindow() const {
        return world->FindObjectOfType<game::ReviveWindowController>(true);
    }
    game::ReviveWindowController* LoseLastHeart() {
        for (int i = 0; i < 10 && !ReviveWindow(); ++i) Miss();
        driver->Step();
        return ReviveWindow();
    }
    static Offer* OfferOn(const engine::Ref<engine::GameObject>& button) {
        return button && button->activeInHierarchy() ? button->GetComponent<Offer>() : nullptr;
    }
    bool Waiting() const { return world->FindObjectOfType<game::WaitingForAddMessagesController>(true) != nullptr; }
    // Presses the offer and runs until the ad has ended one way or the other.
    void Watch(Offer& offer) {
        offer.button->OnPointerClick({});
        EXPECT_TRUE(Waiting());
        RunUntil([&] { return offer.state() != Offer::State::Waiting; }, 60);
        RunUntil([] { return false; }, 1);  // what follows the end: the window's exit, the next load
    }
    int Hearts() const { return game::Player::instance->playerHPController->GetWorkingHp(); }
    int Tokens() const { return game::MainCurencyController::Instance->ReviveTockensCount; }

    int activations = 0, declines = 0;
    engine::ListenerId activated, declined;
};

std::shared_ptr<engine::ScriptedAdNetwork> Scripted(const AdPath& path) {
    auto service = std::make_shared<engine::ScriptedAdNetwork>();
    service->loads.assign(path.loads.begin(), path.loads.end());
    service->views.assign(path.views.begin(), path.views.end());
    return service;
}

TEST(AdOffersTest, EachAdPathAtTheReviveWindowRevivesForNoTokenOnlyWhenWatchedToItsEnd) {
    for (const AdPath& path : kPaths) {
        SCOPED_TRACE(path.name);
        auto service = Scripted(path);
        AdOffersFixture f(service);
        game::ReviveWindowController* window = f.LoseLastHeart();
        ASSERT_NE(window, nullptr);
        Offer* offer = f.OfferOn(window->WatchAdButton);
        ASSERT_NE(offer, nullptr) << "an ad service that started offers the ad";
        EXPECT_EQ(f.Hearts(), 0);

        f.Watch(*offer);
        EXPECT_FALSE(f.Waiting()) << "nothing is left waiting on the ad";
        EXPECT_EQ(service->showRequests, path.loads.empty() ? 1 : 0) << "shown once for the request";
        EXPECT_EQ(f.activations, path.rewarded ? 1 : 0);
        EXPECT_EQ(f.Tokens(), 0) << "no token is spent or given";
        if (path.rewarded) {
            EXPECT_FALSE(f.ReviveWindow());
            EXPECT_EQ(f.Hearts(), 1);
            EXPECT_EQ(game::StatisticsController::Instance->RevivesUsed, 1) << "the next revive costs more";
            EXPECT_FALSE(f.Hub().IsLevelOver()) << "the level goes on";
            game::MediationAdsController::AdCompleted.Invoke();  // a stray reward pays nothing
            f.driver->Step();
            EXPECT_EQ(f.activations, 1);
        } else {
            // The window stays, with the offer standing or closed with its reason, and giving up still works.
            ASSERT_EQ(f.ReviveWindow(), window);
            EXPECT_EQ(offer->state(), path.after);
            const bool closed = path.after == Offer::State::Failed;
            EXPECT_EQ(offer->button->interactable, !closed);
            EXPECT_EQ(offer->reason->activeSelf(), closed);
            window->DeclineReviveButton->OnPointerClick({});
            offer->button->OnPointerClick({});  // too late: the choice is made
            ASSERT_TRUE(f.RunUntil([&] { return !f.ReviveWindow(); }, 2));
            EXPECT_EQ(f.declines, 1);
            EXPECT_EQ(f.activations, 0);
            EXPECT_FALSE(f.Waiting());
        }
    }
}

// A run won one level and lost the next: the reward window pays 5 money and the bonus, 10; an ad watched to its
// end pays those 10 once more, once; a failed ad pays nothing.
TEST(AdOffersTest, TheRewardWindowsAdPaysItsMoneyOnceMoreOnlyForAViewWatchedToItsEnd) {
    for (const AdPath& path : {kPaths[0], kPaths[3]}) {
        SCOPED_TRACE(path.name);
        AdOffersFixture f(Scripted(path));
        ASSERT_TRUE(f.PlayRun([&](int level) {
            if (level == 0)
                f.WinLevel();
            else
                f.LoseLevel();
        }));
        const game::GameOverScreenController* screen = game::RunHud::DefeatScreen(*f.world);
        ASSERT_NE(screen, nullptr);
        auto* window = screen->gameObject().GetComponentInChildren<game::RewardWindowController>();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(f.Money(), 10);
        Offer* offer = f.OfferOn(window->WatchAdButton);
        ASSERT_NE(offer, nullptr);

        f.Watch(*offer);
        f.RunUntil([] { return false; }, 3);  // the count ends
        EXPECT_EQ(f.Money(), path.rewarded ? 20 : 10);
        EXPECT_EQ(window->moneyRewardCounter->text(), path.rewarded ? "20" : "10");
        offer->button->OnPointerClick({});  // pressed again: the offer is over
        game::MediationAdsController::AdCompleted.Invoke();
        f.RunUntil([] { return false; }, 1);
        EXPECT_EQ(f.Money(), path.rewarded ? 20 : 10) << "no second reward";
        EXPECT_FALSE(f.Waiting());
    }
}

// The game's own service: no ad network, so no ad button at the revive window or the reward window, and
// giving up and the run's end never wait on an ad.
TEST(AdOffersTest, WithoutAnAdNetworkNeitherWindowShowsItsAdButton) {
    AdOffersFixture f(std::make_shared<engine::NoAdNetwork>());
    bool reviveOffered = true;
    ASSERT_TRUE(f.PlayRun([&](int level) {
        if (level == 0) return f.WinLevel();  // money for the reward window to pay once more
        game::ReviveWindowController* window = f.LoseLastHeart();
        ASSERT_NE(window, nullptr);
        reviveOffered = window->WatchAdButton->activeInHierarchy();
        f.LoseLevel();  // gives the revive up
    }));
    EXPECT_FALSE(reviveOffered);
    EXPECT_EQ(f.activations, 0);
    const game::GameOverScreenController* screen = game::RunHud::DefeatScreen(*f.world);
    ASSERT_NE(screen, nullptr);
    auto* rewards = screen->gameObject().GetComponentInChildren<game::RewardWindowController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->WatchAdButton->activeInHierarchy());
    EXPECT_FALSE(f.Waiting());
}

}  // namespace
}  // namespace meta_tests
