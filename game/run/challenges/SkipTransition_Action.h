// The step put in place of a hidden shop or treasure room: it passes straight on to the next step.
#pragma once

#include "game/run/campaign/ProgressionAction.h"

namespace game {

class SkipTransition_Action : public ProgressionAction {
public:
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    void Validate(engine::ContentProblems& problems) const override {
        // Behind a transition the strip would count a step that never shows.
        if (needTransition) Problem(problems, "needTransition", "a skipped step shows no transition");
    }
};

}  // namespace game
