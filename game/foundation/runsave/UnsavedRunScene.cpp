// The marker of scenes whose run is never saved.
#include "game/foundation/runsave/UnsavedRunScene.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(UnsavedRunScene);

}  // namespace game
