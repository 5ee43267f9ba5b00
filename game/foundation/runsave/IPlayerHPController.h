// IPlayerHPController: the player's hearts as the run save sees them. PlayerHPController implements it; the
// autosave finds it in the scene and makes its mid-level update after every damage.
#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace game {

class IPlayerHPController {
public:
    virtual ~IPlayerHPController() = default;

    // After damage was applied (`afterTakeDamage`); never called once `owner` is destroyed.
    virtual void AddAfterTakeDamageListener(const engine::Object& owner, std::function<void()> listener) = 0;
};

}  // namespace game
