// Registration of the secret-room counter widgets.
#include "game/presentation/RoomCounterUIElement.h"

#include "engine/core/TypeRegistry.h"
#include "game/presentation/ErrorRoom_UICounter.h"

namespace game {

ENGINE_COMPONENT(RoomCounterUIElement);
ENGINE_COMPONENT(ErrorRoom_UICounter);

}  // namespace game
