// The "Cheats" holder.
#include "game/tools/cheats/CheatsSaveLoadDataHolder.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ENGINE_COMPONENT(CheatsSaveLoadDataHolder);

}  // namespace game
