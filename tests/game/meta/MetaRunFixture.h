// The shipped game over a test campaign (ShippedRunFixture) with achievements and challenges of the tests'
// own in the shipped registries: every kind of achievement with small thresholds, aimed at the test
// campaign "test/Run", and two challenges X and Y that play it. A whole run is played step by step: each
// level by a function of the test, the shop and the treasure room left (their items could change the run).
// The random streams are seeded, so the levels are the same whatever ran before.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/statistics/MainStatisticsCollector.h"
#include "game/meta/wallet/MainCurencyController.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "tests/game/run/ShippedRunFixture.h"

namespace meta_tests {

class MetaRunFixture : public run_tests::ShippedRunFixture {
public:
    // With `testAchievements` false the shipped achievements stay in the registry; with developer content the
    // game is a developer build's.
    explicit MetaRunFixture(bool testAchievements = true,
                            engine::Content::Developer developer = engine::Content::Developer::Leave);

    // Plays the run that has just started to its end, and the first frame of its end-of-run screen (whose
    // reward window pays): `level(i)` plays level i (0 or 1) and returns once the level is over. False when a
    // step did not come.
    bool PlayRun(const std::function<void(int)>& level);
    // The run's challenge is X (or Y), chosen before the level scene loads.
    void LaunchChallenge(const std::string& challengeId);

    game::AchievementsController& Registry() const;
    game::ChallengeRunController& Challenges() const;
    game::ChallengeRunData* Challenge(const std::string& id) const;
    // The unlocked test achievements by their names ("Win", "Fast", ...), in unlock order.
    std::vector<std::string> Unlocked() const;
    // How often each achievement was announced in this launch's runs.
    std::map<std::string, int> announced;

    int Money() const { return game::MainCurencyController::Instance->MoneyCount; }
    int Streak() const { return game::MainStatisticsCollector::Instance->Winstreak; }

private:
    void Listen();
    const engine::World* listening_ = nullptr;
};

}  // namespace meta_tests
