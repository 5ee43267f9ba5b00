// Registers the test components.
#include "tests/engine/Recorder.h"

#include "engine/core/TypeRegistry.h"

namespace engine_tests {
ENGINE_COMPONENT(Recorder);
}
