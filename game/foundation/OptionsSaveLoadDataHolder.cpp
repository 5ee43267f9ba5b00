// The "Options" holder.
#include "game/foundation/OptionsSaveLoadDataHolder.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(OptionsSaveLoadDataHolder);

}  // namespace game
