// The player's global rank.
#include "game/meta/services/GameServicesGlobalLeaderboardsController.h"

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

// Holds the signed-in player's own row of the global board, one score and one rank, for readers
// that go through Instance. Awake settles which copy stays, then Start requests the row and
// subscribes to later sign-ins and finished uploads, which request it again. Each answer arrives
// in OnLaaderboardGet, which stores the numbers and sets isScoreReady before it raises
// OnScoreReady. Both numbers are 0 until a first row arrives, so isScoreReady tells a real value
// from the initial one.
GameServicesGlobalLeaderboardsController::GameServicesGlobalLeaderboardsController()
    : globalId(GameServicesLeaderBoardsController::globalBoardId) {}

void GameServicesGlobalLeaderboardsController::Read(engine::FieldReader& r) {
    r.Field("globalId", globalId);
}

void GameServicesGlobalLeaderboardsController::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
}

void GameServicesGlobalLeaderboardsController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameServicesGlobalLeaderboardsController::Start() {
    // If Start runs on a copy that lost in Awake, it stops here and neither downloads nor
    // subscribes.
    if (Instance != this) return;
    DownloadScoresPlayer();
    GameServicesController::GameServicesEnabledEvent.Add(*this, [this](bool signedIn) {
        if (signedIn) DownloadScoresPlayer();
    });
    if (auto* source = world().FindObjectOfType<GameServicesLeaderBoardsController>(true))
        source->OnLeaderboarUploadFinish.Add(*this, [this](int) { DownloadScoresPlayer(); });
}

void GameServicesGlobalLeaderboardsController::DownloadScoresPlayer() {
    engine::GameServicesClient* client = GameServicesController::SignedInClient();
    if (!client) return;
    // Cleared before the request goes out, so an answer delivered inside the call would not have
    // its true overwritten.
    isScoreReady = false;
    client->LoadScores({globalId, engine::LeaderboardStart::PlayerCentered, 1,
                        engine::LeaderboardCollection::Public, engine::LeaderboardTimeSpan::AllTime},
                       [life = LifeToken(), this](const engine::LeaderboardPage* page) {
                           if (life.lock()) OnLaaderboardGet(page);
                       });
}

void GameServicesGlobalLeaderboardsController::OnLaaderboardGet(const engine::LeaderboardPage* page) {
    // A failed page, or one without a row for the player, leaves the previous rank and score in
    // place and raises no event.
    if (!page || !page->Succeeded() || !page->playerScore) return;
    playerGlobalRank = page->playerScore->rank;
    // The 64-bit board value is narrowed within 0 to the int maximum: 3000000000 becomes
    // 2147483647 and -5 becomes 0.
    playerGlobalScore = static_cast<int>(
        std::clamp<std::int64_t>(page->playerScore->value, 0, std::numeric_limits<int>::max()));
    isScoreReady = true;
    OnScoreReady.Invoke();
}

void GameServicesGlobalLeaderboardsController::UploadScore(int score) {
    engine::GameServicesClient* client = GameServicesController::SignedInClient();
    if (!client || CheatRunMark::IsCheatRun()) return;  // a run marked by a developer cheat posts nothing
    isScoreReady = false;
    client->ReportScore(score, globalId, [life = LifeToken(), this](bool success) {
        if (life.lock() && success) DownloadScoresPlayer();
    });
}

ENGINE_COMPONENT(GameServicesGlobalLeaderboardsController);

}  // namespace game
