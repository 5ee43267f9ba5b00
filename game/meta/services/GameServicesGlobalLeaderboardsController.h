// GameServicesGlobalLeaderboardsController: the player's global rank and score, as the main menu's statistics
// show them: the player's row of the global board, downloaded when it starts signed in, at each later
// successful sign-in and after each successful post of the source (a new total changes the rank). Kept across
// scene loads; the first one wins (a later copy destroys its object).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/GameServicesClient.h"

namespace game {

class GameServicesLeaderBoardsController;

class GameServicesGlobalLeaderboardsController : public engine::Component {
public:
    static inline GameServicesGlobalLeaderboardsController* Instance = nullptr;

    bool isScoreReady = false;
    int playerGlobalScore = 0;
    int playerGlobalRank = 0;
    std::string globalId;  // the global board's identifier
    engine::Event<> OnScoreReady;

    GameServicesGlobalLeaderboardsController();
    void Read(engine::FieldReader& r) override;

    // Asks for the player's row of the global board; nothing while not signed in.
    void DownloadScoresPlayer();
    // Reports a score to the global board and downloads the row again once it is in.
    void UploadScore(int score);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLaaderboardGet(const engine::LeaderboardPage* page);
};

}  // namespace game
