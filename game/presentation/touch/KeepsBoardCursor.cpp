// Registration of the marker of HUD controls that keep the board's selected cell.
#include "game/presentation/touch/KeepsBoardCursor.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(KeepsBoardCursor);

}  // namespace game
