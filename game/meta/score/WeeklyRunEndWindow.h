// WeeklyRunEndWindow: the end of a weekly or daily run. It says whether the run was won, then shows the mode
// (the period run's challenge), the time, the final score and the score lines one after another; a weekly
// score at or above the run's good score unlocks the weekly-score achievement. The score goes to the period's
// board and to the player's global total (all of a weekly score, half of a daily one), once: at the posting
// step when signed in, else as soon as the player is signed in. After each successful upload the period's
// board is shown around the player, with the player's place on it. A run marked by a developer cheat posts
// nothing and unlocks nothing.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/services/LeaderBoardsDataController.h"

namespace game {

class AchievementsController;
class Achievment;
class ChallengeRunController;
class LeaderboardWindow;
class ScoreCollectionController;
class TimedRunController;

class WeeklyRunEndWindow : public engine::Component {
public:
    engine::TemplateRef prefab;  // a line (WeeklyRunWindow_ScoreElement)
    engine::Ref<engine::GameObject> scoreElementHolder;
    engine::Ref<game::LeaderboardWindow> leaderboardWindow;
    engine::Ref<engine::Text> winText, failText, globalRankText, finalScore, finalTime, modeText, periodTitle;
    engine::Ref<engine::Button> closeButton;
    float animDelay = 0.3f;  // game seconds between steps
    engine::AssetRef<game::AchievementsController> AchievementsController;
    engine::AssetRef<game::ChallengeRunController> ChallengeRunController;
    engine::AssetRef<Achievment> GoodScoreBeaten;
    bool isWeekly = false;
    ScoreCollectionController* scoreCollector = nullptr;
    bool sendToLeaderboard = false;  // the score has been posted (or, in a cheat run, never will be)

    void Read(engine::FieldReader& r) override;

    void SetUp(bool isWin, bool weekly, ScoreCollectionController* collector);
    void AddScoreToLeaderBoards();

protected:
    void Awake() override;

private:
    TimedRunController* Mode() const;
    LeaderboardType Board() const { return isWeekly ? LeaderboardType::weekly : LeaderboardType::daily; }
    LeaderBoardsDataController* Source() const;
    engine::Routine Animation();
    engine::Routine ShowLeaderboardSoon();
    void OnLEdearboardUploadFinish(int score);
    void OnLeaderboardsDownloadFinish(LeaderboardType type);
    static void ShowGroup(const engine::Ref<engine::Text>& text, bool shown);

    bool listeningForUploads_ = false;
    engine::RoutineHandle leaderboardSoon_;
};

}  // namespace game
