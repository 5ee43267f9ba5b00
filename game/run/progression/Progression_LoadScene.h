// A step that leaves the level scene for another scene (named by the step), loaded in the background.
#pragma once

#include <string>

#include "game/run/campaign/ProgressionAction.h"

namespace game {

class Progression_LoadScene : public ProgressionAction {
public:
    std::string sceneName;

    void Read(engine::FieldReader& r) override;
    void DoAction(GameProgressionController& progression, MainGameLevelMapController* main) override;
    std::string GetTransitionName(GameProgressionController&) override { return sceneName; }
};

}  // namespace game
