// The unlock registry as the item pools see it: the item templates the profile has unlocked, which join the
// pools of a fresh run. The achievements' unlocked-item registry (UnlockControllerData_SO, a data asset of
// game/meta/achievements) implements it; steps name it by asset id.
#pragma once

#include <vector>

namespace engine {
class Template;
}  // namespace engine

namespace game {

class IUnlockedItems {
public:
    virtual ~IUnlockedItems() = default;
    // In unlock order.
    virtual std::vector<const engine::Template*> GetUnlockedItems() const = 0;
};

}  // namespace game
