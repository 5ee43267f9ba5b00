// The speed run's agent: every level whose own data has no timer gets a countdown of `secondsTimer` seconds
// (from `timer_prefab`) when it starts; when the run is won or lost every level timer holds. The hold ends
// with the agent (the level scene), so the next run's timers count again.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/run/challenges/Challenge_Agent.h"

namespace game {

class SpeedrunChallengeAgent : public Challenge_Agent {
public:
    int secondsTimer = 60;
    engine::TemplateRef timer_prefab;  // a BossRush_Timer template
    engine::Ref<GameProgressionController> progression;

    void Read(engine::FieldReader& r) override;
    void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) override;

protected:
    void OnDestroy() override;

private:
    void OnLevelStart();
    void OnRunOver();

    bool stoppedTimers_ = false;
};

}  // namespace game
