// KeepsBoardCursor: marks a HUD control whose tap acts on the board's selected cell or on what will be used
// there (the alternative use, switching or picking the active item). A tap on any other HUD control clears
// the selection; a tap on one of these leaves the cell selected, so the player can go on with it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepsBoardCursor : public engine::Component {};

}  // namespace game
