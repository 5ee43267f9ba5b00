// Registering text sprite sets.
#include "engine/text/TextSpriteSet.h"

namespace engine {

ENGINE_ASSET(TextSpriteSet);

}  // namespace engine
