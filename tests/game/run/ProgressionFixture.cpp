// The progression fixture's test types.
#include "tests/game/run/ProgressionFixture.h"

namespace run_tests {

ENGINE_ASSET(RecordingStep);

}  // namespace run_tests
