// The statistics window.
#include "game/presentation/progress/StatisticsWindow.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/statistics/MainStatisticsCollector.h"
#include "game/meta/wallet/MainCurencyController.h"

namespace game {

// Writes the play time, the streak and the wallet into their texts. The play time is refreshed in
// each Update, the rest when the window is enabled or a currency changes.
void StatisticsWindow::Read(engine::FieldReader& r) {
    r.Field("totalPlayTime", totalPlayTime);
    r.Field("winStreak", winStreak);
    r.Field("money", money);
    r.Field("reviveTokens", reviveTokens);
    r.Field("itemBoxes", itemBoxes);
}

void StatisticsWindow::Start() {
    stats = MainStatisticsCollector::Instance;
    ShowStreakAndWallet();
    // The handler ignores which currency changed and redraws all. A hidden window skips the work,
    // because OnEnable redraws it when it is shown again.
    MainCurencyController::CurencyChanged.Add(*this, [this](MainCurencyController::CurencyType) {
        if (gameObject().activeInHierarchy()) ShowStreakAndWallet();
    });
}

void StatisticsWindow::OnEnable() {
    ShowStreakAndWallet();
    ShowTimePlayed();
}

void StatisticsWindow::Update() { ShowTimePlayed(); }

void StatisticsWindow::ShowTimePlayed() {
    // stats is null until Start has taken it, so an OnEnable before that leaves the play time to a
    // later Update.
    if (!stats || !totalPlayTime) return;
    // At 75.3 seconds played the remainder is 0.3, so a frame is asked for in 0.7 seconds.
    totalPlayTime->SetText(stats->GetTimePlayed());
    // The play time shows whole seconds: the next frame is wanted when the next second begins.
    world().RequestFrameIn(1.0 - std::fmod(stats->TotalSecondsPlayed(), 1.0));
}

void StatisticsWindow::ShowStreakAndWallet() {
    if (winStreak) {
        // Read from Instance and not from stats, so the streak does not depend on Start having
        // run. The sign tells the kind: -2 shows the losses text followed by 2.
        const int streak =
            MainStatisticsCollector::Instance ? MainStatisticsCollector::Instance->Winstreak : 0;
        // "Wins in a row: 3", "Losses in a row: 2", or a plain 0.
        std::string text = std::to_string(std::abs(streak));
        if (streak != 0)
            text = MainLocalizationController::GetString(streak > 0 ? "Progress_WinsInARow"
                                                                    : "Progress_LossesInARow") +
                   " " + text;
        winStreak->SetText(text);
    }
    const MainCurencyController* wallet = MainCurencyController::Instance;
    using Type = MainCurencyController::CurencyType;
    // Without a wallet each amount reads 0.
    auto show = [wallet](const engine::Ref<engine::Text>& text, Type type) {
        if (text) text->SetText(std::to_string(wallet ? wallet->GetCurency(type) : 0));
    };
    show(money, Type::money);
    show(reviveTokens, Type::reviveTockens);
    show(itemBoxes, Type::itemBoxes);
}

ENGINE_COMPONENT(StatisticsWindow);

}  // namespace game
