// The player's running global score.
#include "game/meta/services/GlobalScoreController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/services/GameServicesLeaderBoardsController.h"

namespace game {

namespace {
// Keeps one running total that grows with each run's score and is posted whole to the global
// board. IncrementGlobalScore adds to the total once it is downloaded; before that it gathers
// points in awaitingScore and calls RequestDownload. OnScoreGet then sets the base, adds the
// waiting points and posts through PostTotal. Sums are made in 64 bits and held between 0 and the
// int maximum, so a total at 2147483647 stays there instead of turning negative.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}
}  // namespace

void GlobalScoreController::Read(engine::FieldReader& r) {
    r.Field("gameServicesLeaderBoardsController", gameServicesLeaderBoardsController);
}

void GlobalScoreController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(this);
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void GlobalScoreController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

GameServicesLeaderBoardsController* GlobalScoreController::Source() {
    // Looked up on first need and then kept in the reference; while no source is found, each call
    // searches again.
    if (!gameServicesLeaderBoardsController)
        gameServicesLeaderBoardsController = world().FindObjectOfType<GameServicesLeaderBoardsController>(true);
    return gameServicesLeaderBoardsController.Get();
}

void GlobalScoreController::Start() {
    if (Instance != this) return;
    RequestDownload();
    // A sign-in after the start downloads the total then, when increments are waiting for it.
    GameServicesController::GameServicesEnabledEvent.Add(*this, [this](bool signedIn) {
        if (signedIn && !isScoreDownloaded && awaitingScore > 0) RequestDownload();
    });
}

void GlobalScoreController::RequestDownload() {
    GameServicesLeaderBoardsController* source = Source();
    // One download at a time, and none after a success: a second answer would reset the total to
    // the board's value and lose points added since.
    if (downloading_ || isScoreDownloaded || !source || !GameServicesController::SignedInClient()) return;
    // Set before the call, so an answer delivered inside it would find the flag set and clear it
    // for good.
    downloading_ = true;
    source->DownloadPlayerOnlyScore(LeaderboardType::globalRank,
                                    [life = LifeToken(), this](const engine::LeaderboardPage* page) {
                                        if (life.lock()) OnScoreGet(page);
                                    });
}

void GlobalScoreController::OnScoreGet(const engine::LeaderboardPage* page) {
    // Cleared ahead of the failure check, so that a failed download can be tried again.
    downloading_ = false;
    if (!page || !page->Succeeded()) return;  // nothing posted; the increments wait
    // A page that succeeded without a player row means no score on the board yet, so the total
    // starts from 0. That differs from a failed page, where the real total is unknown.
    playerGlobalScore = page->playerScore ? static_cast<int>(std::clamp<std::int64_t>(
                                                page->playerScore->value, 0, std::numeric_limits<int>::max()))
                                          : 0;
    isScoreDownloaded = true;
    if (awaitingScore > 0) {
        // With 500 on the board and 120 waiting, the total becomes 620 and is posted once, however
        // many increments made up the 120.
        playerGlobalScore = SaturatingAdd(playerGlobalScore, awaitingScore);
        awaitingScore = 0;
        PostTotal();
    }
}

void GlobalScoreController::IncrementGlobalScore(int scoreToAdd) {
    // A cheat run's score joins no total: kept waiting or added here, a later clean run would post it.
    if (scoreToAdd <= 0 || CheatRunMark::IsCheatRun()) return;
    if (isScoreDownloaded) {
        playerGlobalScore = SaturatingAdd(playerGlobalScore, scoreToAdd);
        PostTotal();
        return;
    }
    awaitingScore = SaturatingAdd(awaitingScore, scoreToAdd);
    RequestDownload();
}

void GlobalScoreController::PostTotal() {
    // Sends the total, not the increment. The result is not read: the total stays in
    // playerGlobalScore, so the next increment's post carries this one too.
    if (GameServicesLeaderBoardsController* source = Source())
        source->AddToLeaderboards(playerGlobalScore, LeaderboardType::globalRank);
}

ENGINE_COMPONENT(GlobalScoreController);

}  // namespace game
