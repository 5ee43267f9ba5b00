// StatisticsWindow: the lifetime statistics as the player reads them: the total play time (kept current, with
// a frame as each second begins), the win streak (wins in a row, or losses in a row) and the wallet.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class MainStatisticsCollector;

class StatisticsWindow : public engine::Component {
public:
    engine::Ref<engine::Text> totalPlayTime;
    MainStatisticsCollector* stats = nullptr;  // taken when it starts
    engine::Ref<engine::Text> winStreak, money, reviveTokens, itemBoxes;

    void Read(engine::FieldReader& r) override;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowStreakAndWallet();
    void ShowTimePlayed();
};

}  // namespace game
