// The treasure step: once the player has taken an item (or the gold), the room closes and the run moves on.
// The transition shows "Transition_Treasure".
#pragma once

#include "game/run/progression/Progression_RoomAction.h"

namespace game {

class Progression_LoadTreasureRoom : public Progression_RoomAction {
protected:
    std::string TextKey() const override { return "Transition_Treasure"; }
    std::string DefaultText() const override { return "loot!"; }
    void OpenRoom(GameProgressionController& progression) override;
};

}  // namespace game
