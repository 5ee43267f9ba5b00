// InputDebugController: logs "Input action: Activate" or "Input action: Accept" in each frame in which that
// action of the input mapping is just pressed, to check the bindings on a device.
#pragma once

#include "engine/core/Component.h"

namespace game {

class InputDebugController : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game
