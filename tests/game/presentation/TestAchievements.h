// An achievement registry for tests, with unlocks set by the test ("TestAchievements" in test content; also
// usable as a plain achievement asset).
#pragma once

#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "game/presentation/ui/IAchievementsRegistry.h"

namespace presentation_tests {

class TestAchievements : public engine::DataAsset, public game::IAchievementsRegistry {
public:
    std::set<const engine::DataAsset*> unlocked;
    int unlocks = 0;  // every Unlock call
    engine::Event<const engine::DataAsset&> newUnlock;
    bool IsUnlocked(const engine::DataAsset& a) const override { return unlocked.count(&a) > 0; }
    void Unlock(engine::DataAsset& a) override {
        ++unlocks;
        if (unlocked.insert(&a).second) newUnlock.Invoke(a);
    }
    void AddNewUnlockListener(const engine::Object& owner, UnlockListener l) override {
        newUnlock.Add(owner, std::move(l));
    }
};

}  // namespace presentation_tests
