// Registration of the input listener.
#include "game/presentation/InputListener.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(InputListener);

}  // namespace game
