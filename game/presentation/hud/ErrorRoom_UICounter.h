// The error room's entry in the HUD's secret-room counters: a counter like any other, made from its own
// template so that designers can dress it differently.
#pragma once

#include "game/presentation/hud/RoomCounterUIElement.h"

namespace game {

class ErrorRoom_UICounter : public RoomCounterUIElement {};

}  // namespace game
