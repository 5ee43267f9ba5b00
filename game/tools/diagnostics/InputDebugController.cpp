// The input-action logger.
#include "game/tools/diagnostics/InputDebugController.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"

namespace game {

// Polls two input actions each frame and logs their presses; the service is looked up anew every
// time, and a frame without it is skipped.
void InputDebugController::Update() {
    const engine::InputActions* actions = world().Service<engine::InputActions>();
    if (!actions) return;
    // Both actions pressed in one frame give two lines, Activate first.
    for (const char* action : {"Activate", "Accept"})
        if (actions->GetButtonDown(action)) engine::Log::Info(std::string("Input action: ") + action);
}

ENGINE_COMPONENT(InputDebugController);

}  // namespace game
