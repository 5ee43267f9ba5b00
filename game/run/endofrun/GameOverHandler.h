// Opens the HUD's game-over screen with the run's statistics when the player dies.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GameOverHandler : public engine::Component {
public:
    void OpenGameOverWindow();

protected:
    void Start() override;
};

}  // namespace game
