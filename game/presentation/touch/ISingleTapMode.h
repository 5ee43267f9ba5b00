// The single-tap play mode as the level's touch input sees it: one tap both selects a cell and uses a
// quick-use item there. The mobile statistics of the profile keep the switch and implement this; the touch
// controller and the options toggle find it among the world's objects (null: the mode is off).
#pragma once

#include "engine/core/World.h"

namespace game {

class ISingleTapMode {
public:
    virtual ~ISingleTapMode() = default;
    virtual bool IsSingleTapMode() const = 0;
    // Stored with the profile's next save.
    virtual void SetSingleTapMode(bool on) = 0;

    static ISingleTapMode* Find(const engine::World& world) {
        return world.FindObjectOfType<ISingleTapMode>(true);
    }
};

}  // namespace game
