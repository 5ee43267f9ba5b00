// The "Options" holder.
#include "game/foundation/options/OptionsSaveLoadDataHolder.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(OptionsSaveLoadDataHolder);

}  // namespace game
