// MainMenu_StatsWindow: the main menu's leaderboards: global, weekly and daily tabs (one LeaderboardWindow
// each, centred on the player) and the player's global score and rank. Each time the window opens while the
// player is signed in it shows the global tab; a tab downloads its board the first time it is opened in the
// window's life.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class LeaderboardWindow;
enum class LeaderboardType : std::int32_t;

class MainMenu_StatsWindow : public engine::Component {
public:
    engine::Ref<LeaderboardWindow> GlobalLeaderboard, WeeklyLeaderboard, DailyLeaderboard;
    engine::Ref<engine::Text> globalScore, globalRank;
    engine::Ref<engine::Button> globalTab, weeklyTab, dailyTab;  // open their tabs
    bool downloadedGlobal = false, downloadedWeekly = false, downloadedDaily = false;

    void Read(engine::FieldReader& r) override;

    void Open_Global();
    void Open_Weekly();
    void Open_Daily();
    // The global score and rank, now when they are there, else once they arrive.
    void SetGLobalRankText();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(LeaderboardWindow* shown, LeaderboardType type, bool downloaded);
    engine::Routine OpenGlobalAtEndOfFrame();

    bool waitingForRank_ = false;
};

}  // namespace game
