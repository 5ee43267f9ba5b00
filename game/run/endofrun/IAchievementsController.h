// The achievements as the run's statistics see them: an achievement unlocked during the run is kept (by its
// id, in the run save) and pays its rewards. The achievements (game/meta/achievements/Achievment) implement
// IRunAchievement; the registry's profile holder (AchievementsSaveDataHolder, a scene object of the boot
// scene) implements IAchievementsController for the registry. Without it nothing is unlocked.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

class IRunAchievement {
public:
    virtual ~IRunAchievement() = default;
    virtual int AchievementId() const = 0;
    // Pays each of the achievement's rewards into the wallet, in order.
    virtual void GiveRewards() = 0;
};

class IAchievementsController {
public:
    virtual ~IAchievementsController() = default;
    // OnNewAchievmentUnlocked; never called once `owner` is destroyed.
    virtual void AddNewAchievmentUnlockedListener(const engine::Object& owner,
                                                  std::function<void(IRunAchievement&)> listener) = 0;
    virtual void RemoveNewAchievmentUnlockedListeners(const engine::Object& owner) = 0;
    // The achievement with that id, or null.
    virtual IRunAchievement* GetAchievment(int id) = 0;

    // The achievement controller of the running game (the persistent scene included), or null.
    static IAchievementsController* Find(const engine::World& world) {
        return world.FindObjectOfType<IAchievementsController>(true);
    }
};

}  // namespace game
