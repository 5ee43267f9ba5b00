// An agent of a challenge: a component of a template that CustomAgentChallenge creates in the level scene
// when the run starts; it lives with the scene and runs the challenge's own rules.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GameProgressionController;
class MainGameLevelMapController;

class Challenge_Agent : public engine::Component {
public:
    virtual void OnSetUp(GameProgressionController& progression, MainGameLevelMapController* main) = 0;
};

}  // namespace game
