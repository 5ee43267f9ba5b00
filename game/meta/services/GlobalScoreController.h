// GlobalScoreController: the player's running global score, the total of every timed run's score (the
// weekly score, and half the daily one), kept on the global board. An increment adds to the downloaded total
// and posts the new total; before the total has been downloaded, increments wait (added together) for one
// download of the player's row, then go on it. A download that fails posts nothing (posting would replace
// the real total with a smaller one): the increments wait for the next try, made at the next increment or
// sign-in. Kept across scene loads; the first one wins (a later copy destroys itself only).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/GameServicesClient.h"

namespace game {

class GameServicesLeaderBoardsController;

class GlobalScoreController : public engine::Component {
public:
    static inline GlobalScoreController* Instance = nullptr;

    bool isScoreDownloaded = false;
    int playerGlobalScore = 0;
    engine::Ref<game::GameServicesLeaderBoardsController> gameServicesLeaderBoardsController;
    int awaitingScore = 0;  // increments waiting for the download

    void Read(engine::FieldReader& r) override;

    void IncrementGlobalScore(int scoreToAdd);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameServicesLeaderBoardsController* Source();
    void RequestDownload();
    void OnScoreGet(const engine::LeaderboardPage* page);
    void PostTotal();

    bool downloading_ = false;
};

}  // namespace game
