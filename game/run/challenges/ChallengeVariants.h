// The challenges with a set-up of their own, on top of what every challenge may change:
// - BlindChallenge: the HUD shows no secret-room counts.
// - Darkness_Challenge: the level scene gets the darkness effect (a DarknessController template).
// - CustomAgentChallenge: the level scene gets an agent (a Challenge_Agent template) that runs the
//   challenge's own rules, e.g. the speed run's timers.
#pragma once

#include "engine/core/Template.h"
#include "game/run/challenges/ChallengeRunData.h"

namespace game {

class BlindChallenge : public ChallengeRunData {
public:
    void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) override;
};

class Darkness_Challenge : public ChallengeRunData {
public:
    engine::TemplateRef DarknessController;

    void Read(engine::FieldReader& r) override;
    void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) override;
};

class CustomAgentChallenge : public ChallengeRunData {
public:
    engine::TemplateRef prefab;  // a Challenge_Agent template

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) override;
};

}  // namespace game
