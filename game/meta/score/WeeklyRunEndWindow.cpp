// The timed-run end window.
#include "game/meta/score/WeeklyRunEndWindow.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/foundation/runsave/CheatRunMark.h"
#include "game/meta/achievements/AchievementsController.h"
#include "game/meta/achievements/Achievment.h"
#include "game/meta/leaderboards/LeaderboardWindow.h"
#include "game/meta/score/ScoreCollectionController.h"
#include "game/meta/score/WeeklyRunWindow_ScoreElement.h"
#include "game/meta/services/GameServicesController.h"
#include "game/meta/services/GlobalScoreController.h"
#include "game/meta/timedruns/TimedRunController.h"
#include "game/meta/timedruns/WeeklyRunChallengeData.h"
#include "game/run/challenges/ChallengeRunController.h"
#include "game/run/challenges/ChallengeRunData.h"
#include "game/run/endofrun/StatisticsController.h"

namespace game {

// Plays the end screen step by step and, alongside, posts the score and shows the board. SetUp has
// to follow instantiation: it sets isWeekly, from which Board, Mode and Source are derived, and
// starts Animation. Animation reveals the results and calls AddScoreToLeaderBoards at once or
// leaves it to a later sign-in. A finished upload then leads to ShowLeaderboardSoon, and a
// finished download fills in the rank.
void WeeklyRunEndWindow::Read(engine::FieldReader& r) {
    r.Required("prefab", prefab);
    r.Required("scoreElementHolder", scoreElementHolder);
    r.Field("leaderboardWindow", leaderboardWindow);
    r.Field("winText", winText);
    r.Field("failText", failText);
    r.Field("globalRankText", globalRankText);
    r.Field("finalScore", finalScore);
    r.Field("finalTime", finalTime);
    r.Field("modeText", modeText);
    r.Field("periodTitle", periodTitle);
    r.Field("closeButton", closeButton);
    r.Field("animDelay", animDelay);
    r.Field("AchievementsController", AchievementsController);
    r.Field("ChallengeRunController", ChallengeRunController);
    r.Field("GoodScoreBeaten", GoodScoreBeaten);
}

void WeeklyRunEndWindow::Awake() {
    if (leaderboardWindow) leaderboardWindow->gameObject().SetActive(false);
    if (closeButton) closeButton->onClick.Add(*this, [this] { world().Destroy(&gameObject()); });
}

TimedRunController* WeeklyRunEndWindow::Mode() const {
    return TimedRunController::OfBoard(Board());
}

// Null when no mode is found for the board or the mode has no leaderboard controller, so callers
// check the result.
LeaderBoardsDataController* WeeklyRunEndWindow::Source() const {
    const TimedRunController* mode = Mode();
    return mode ? mode->mainLeaderboardController.Get() : nullptr;
}

// Switches the text's parent object, so whatever shares that parent appears and disappears with
// the text; a text without a parent is switched itself.
void WeeklyRunEndWindow::ShowGroup(const engine::Ref<engine::Text>& text, bool shown) {
    if (!text) return;
    engine::GameObject* group = text->gameObject().parent();
    (group ? group : &text->gameObject())->SetActive(shown);
}

void WeeklyRunEndWindow::SetUp(bool isWin, bool weekly, ScoreCollectionController* collector) {
    scoreCollector = collector;
    // Must be set before Source() is called below, because the board, and so the mode and its
    // leaderboard data, is chosen by this flag.
    isWeekly = weekly;
    for (const auto* text : {&globalRankText, &finalTime, &finalScore, &modeText}) ShowGroup(*text, false);
    if (winText) winText->gameObject().SetActive(isWin);
    if (failText) failText->gameObject().SetActive(!isWin);
    if (periodTitle)
        periodTitle->SetText(MainLocalizationController::GetString(isWeekly ? "TimedRun_Title_Weekly"
                                                                            : "TimedRun_Title_Daily"));
    if (LeaderBoardsDataController* source = Source())
        source->OnLeaderboardDataAvailable.Add(*this, [this](LeaderboardType t) { OnLeaderboardsDownloadFinish(t); });
    StartCoroutine(Animation());
}

engine::Routine WeeklyRunEndWindow::Animation() {
    // The window is opened from inside the run's end event. Waiting for the end of the frame lets
    // the other listeners of that event, such as the line that scores a win, update their stacks
    // before the score is read.
    co_await engine::EndOfFrame{};
    const int score = scoreCollector ? scoreCollector->GetFinalScore() : 0;
    const WeeklyRunChallengeData* run = scoreCollector ? scoreCollector->timedRun : nullptr;
    if (isWeekly && run && score >= run->GoodScore && GoodScoreBeaten && AchievementsController)
        GoodScoreBeaten->UnlockAchivement(AchievementsController->CreateAchivementArgs());
    if (GameServicesController::SignedInClient())
        AddScoreToLeaderBoards();
    else  // a sign-in after the posting step: the score goes then
        GameServicesController::GameServicesEnabledEvent.Add(*this, [this](bool signedIn) {
            // A failed sign-in leaves this listener in place, so a later successful one still
            // posts the score.
            if (signedIn) AddScoreToLeaderBoards();
        });
    if (modeText) {
        const ChallengeRunData* challenge = run ? run->challenge.Get() : nullptr;
        modeText->SetText(challenge ? MainLocalizationController::GetString("challenge_name_" + challenge->Name) : "---");
        ShowGroup(modeText, true);
    }
    co_await engine::WaitForSeconds{animDelay};
    if (finalTime) {
        const StatisticsController* statistics = StatisticsController::Instance;
        finalTime->SetText(StatisticsController::FormatTimePlayed(statistics ? statistics->gameTimePlayed : 0));
        ShowGroup(finalTime, true);
    }
    co_await engine::WaitForSeconds{animDelay};
    if (finalScore) {
        // Shows the score taken at the first step, the same one that was compared with GoodScore,
        // whatever has happened to the stacks during the waits.
        finalScore->SetText(std::to_string(score));
        ShowGroup(finalScore, true);
    }
    if (!scoreCollector) co_return;
    // The list is copied because the loop suspends between lines: a change to the collector's
    // vector during a wait would invalidate iterators into it.
    const auto lines = scoreCollector->ScoreEntryDatas;
    for (const auto& line : lines) {
        co_await engine::WaitForSeconds{animDelay};
        // Tested after the wait, so an empty slot in the list still takes up its delay.
        if (!line || !scoreElementHolder) continue;
        if (auto* element = world().Instantiate<WeeklyRunWindow_ScoreElement>(*prefab, scoreElementHolder.Get()))
            element->SetUp(*line);
    }
}

void WeeklyRunEndWindow::AddScoreToLeaderBoards() {
    if (sendToLeaderboard) return;
    // Raised before the cheat check and the source lookup, so whichever way the call ends, a
    // second call does nothing.
    sendToLeaderboard = true;
    GameServicesController::GameServicesEnabledEvent.RemoveAll(*this);
    const int score = scoreCollector ? scoreCollector->GetFinalScore() : 0;
    if (CheatRunMark::IsCheatRun()) {
        engine::Log::Info("A run with developer cheats posts no score: " + std::to_string(score));
        return;
    }
    engine::Log::Info("Trying to add to leaderboards: " + std::to_string(score));
    LeaderBoardsDataController* source = Source();
    if (!source) return;
    if (!listeningForUploads_) {
        listeningForUploads_ = true;
        // The listener is added before the score is sent, so an upload that finishes at once is
        // still heard.
        source->OnLeaderboarUploadFinish.Add(*this, [this](int posted) { OnLEdearboardUploadFinish(posted); });
    }
    source->AddToLeaderboards(score, Board());
    // The half is an integer division that drops the fraction: a score of 75 adds 75 for a weekly
    // run and 37 for a daily one.
    if (GlobalScoreController* global = GlobalScoreController::Instance)
        global->IncrementGlobalScore(isWeekly ? score : score / 2);
}

void WeeklyRunEndWindow::OnLEdearboardUploadFinish(int) {
    if (!leaderboardWindow) return;
    leaderboardWindow->gameObject().SetActive(true);
    // Uploads that finish close together show the board once, two seconds after the last.
    StopCoroutine(leaderboardSoon_);
    // The handle is kept so that the next upload can stop this wait. With uploads finishing at 0 s
    // and 1.5 s, the first wait is dropped and the board is filled at 3.5 s.
    leaderboardSoon_ = StartCoroutine(ShowLeaderboardSoon());
}

engine::Routine WeeklyRunEndWindow::ShowLeaderboardSoon() {
    // Counted in real time, unlike the animation's steps, so a paused or slowed game does not hold
    // the board back.
    co_await engine::WaitForSecondsRealtime{2.0f};
    if (leaderboardWindow) leaderboardWindow->SetUp(Board(), engine::LeaderboardStart::PlayerCentered);
}

void WeeklyRunEndWindow::OnLeaderboardsDownloadFinish(LeaderboardType type) {
    const LeaderBoardsDataController* source = Source();
    // The event names the board that finished; a download for a board other than this run's is
    // ignored.
    if (type != Board() || !source || !globalRankText) return;
    const int place = source->GetPlayerData(type).displayPlace;
    // Without a positive place the rank group stays hidden, as SetUp left it.
    if (place <= 0) return;
    globalRankText->SetText("#" + std::to_string(place));
    ShowGroup(globalRankText, true);
}

ENGINE_COMPONENT(WeeklyRunEndWindow);

}  // namespace game
