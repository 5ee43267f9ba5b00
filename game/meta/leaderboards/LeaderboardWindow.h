// LeaderboardWindow: one board as a list: it asks its source for a page (SetUp), then adds the rows one by one,
// with the period's two reference scores (its run's good and bad scores; weekly and daily boards only)
// standing where they rank. Until the page is there it shows `loadingText`; a download that fails shows
// `failedPanel` with its retry button (never an empty board); a board without scores shows only the reference
// rows. The window stays on its loading text while the player is not signed in.
//
//   window->SetUp(LeaderboardType::daily, engine::LeaderboardStart::PlayerCentered);
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"
#include "game/meta/services/LeaderBoardsDataController.h"

namespace game {

class WeeklyRunChallengeData;

class LeaderboardWindow : public engine::Component, public ILocalizationCollectable {
public:
    using LeaderBoardData = game::LeaderBoardsDataController::LeaderBoardData;

    // The source; the daily run controller's when not set.
    engine::Ref<game::LeaderBoardsDataController> LeaderBoardsDataController;
    engine::TemplateRef prefab;  // a row (LeaderboardsWindow_Element)
    engine::Ref<engine::GameObject> el_holder, loadingText, failedPanel;
    engine::Ref<engine::Button> retryButton;
    int maxEntriesShow = 10;
    float newEntryDelay = 0.1f;  // game seconds between rows
    engine::TemplateRef goodScore_element, badScore_element;
    bool usesTitle = false;
    engine::Ref<engine::Text> title;
    LeaderboardType type = LeaderboardType::globalRank;
    engine::LeaderboardStart start = engine::LeaderboardStart::TopScores;
    bool isSetUpComplete = false;
    engine::Event<> OnSetUpComplete;  // every row is shown
    std::vector<LeaderBoardData> entries;

    void Read(engine::FieldReader& r) override;

    // Shows the board's title and asks for `maxEntriesShow` rows of it from `from`.
    void SetUp(LeaderboardType boardType, engine::LeaderboardStart from);
    void OnLeaderBoardAvailable(LeaderboardType boardType);
    void RenderLeaderboard();

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    game::LeaderBoardsDataController* Source();
    void Listen();
    void OnDownloadFailed(LeaderboardType boardType);
    void ShowState(bool loading, bool failed);
    // The period run whose reference scores the board shows, or null (the global board).
    const WeeklyRunChallengeData* ReferenceRun() const;
    // Adds a reference row before `entry` (or at the end when null) unless it is shown or the entry still
    // ranks above it.
    void TryReferenceRow(bool& shown, int referenceScore, const engine::TemplateRef& element,
                         const LeaderBoardData* entry);
    engine::Routine AddRows();

    bool listening_ = false;
    engine::RoutineHandle rows_;
};

}  // namespace game

template <>
struct engine::EnumNames<engine::LeaderboardStart> {
    using T = engine::LeaderboardStart;
    static constexpr std::pair<std::string_view, T> values[] = {{"TopScores", T::TopScores},
                                                                {"PlayerCentered", T::PlayerCentered}};
};
