// An input listener: the receiver of player actions for one part of the game (the board, a window, ...).
//
// Minimal for now: the action events that the board hub binds. The input routing's owner completes it (the
// priority group and pass-down flag, registration with the input manager, the other action events and the
// pointer positions).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class InputListener : public engine::Component {
public:
    engine::Event<> OnActivate;
    engine::Event<> OnAccept;
    engine::Event<> OnAlternativeAction;
    engine::Event<> OnTrinketUse;
};

}  // namespace game
