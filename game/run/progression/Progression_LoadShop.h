// The shop step: the run moves on when the player leaves the shop. The transition shows "Transition_Shop".
#pragma once

#include "game/run/progression/Progression_RoomAction.h"

namespace game {

class Progression_LoadShop : public Progression_RoomAction {
protected:
    std::string TextKey() const override { return "Transition_Shop"; }
    std::string DefaultText() const override { return "Shop"; }
    void OpenRoom(GameProgressionController& progression) override;
};

}  // namespace game
