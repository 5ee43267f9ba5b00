// A HUD widget counting one secret room kind of the level (found out of total).
//
// Empty for now: the HUD's owner completes it (icon, text, colours, tips, hover).
#pragma once

#include "engine/core/Component.h"

namespace game {

class RoomCounterUIElement : public engine::Component {};

}  // namespace game
