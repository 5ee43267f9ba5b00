// WeeklyRunStartWindow: the main-menu screen of the weekly or the daily run: what the period's run plays (its
// challenge's name, or its campaign's difficulty word in the campaign's colour, as the continue button shows
// them), the period's board from the top scores while the player is signed in, and the start button. It is
// brought up to date each time the screen is shown.
//   {"type": "WeeklyRunStartWindow", "boardType": "daily", "leaderboardWindow": "Board", "modeText": "Mode",
//    "weeklyRunSrartButton": "Start", "ContinueGameButton": "/Menu/Main/Continue"}
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/meta/services/LeaderBoardsDataController.h"

namespace game {

class ContinueGameButton;
class LeaderboardWindow;
class TimedRunController;
class WeeklyRunSrartButton;

class WeeklyRunStartWindow : public engine::Component {
public:
    engine::Ref<game::LeaderboardWindow> leaderboardWindow;
    engine::Ref<game::WeeklyRunSrartButton> weeklyRunSrartButton;
    engine::Ref<engine::Text> modeText;
    engine::Ref<game::ContinueGameButton> ContinueGameButton;
    game::LeaderboardType LeaderboardType = game::LeaderboardType::weekly;

    void Read(engine::FieldReader& r) override;

    // The mode of its board (null on the global board, which has no period's run).
    TimedRunController* Mode() const;
    // Shows the period's run, its board (when signed in) and the start button's state.
    void Refresh();
    void AwakeLeaderboard();

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
};

}  // namespace game
