// The test achievement registry's type.
#include "tests/game/presentation/TestAchievements.h"

#include "engine/core/TypeRegistry.h"

namespace presentation_tests {

ENGINE_ASSET(TestAchievements);

}  // namespace presentation_tests
