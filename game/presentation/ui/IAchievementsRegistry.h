// The achievements as the UI's gates see them: whether one is unlocked, unlocking one, and hearing of new
// unlocks. The achievement registry (a data asset) implements it; gates name the registry and the
// achievements by asset id, so that they take whichever asset classes the achievements are.
#pragma once

#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/Object.h"

namespace game {

class IAchievementsRegistry {
public:
    using UnlockListener = std::function<void(const engine::DataAsset& achievement)>;
    virtual ~IAchievementsRegistry() = default;

    virtual bool IsUnlocked(const engine::DataAsset& achievement) const = 0;
    // Unlocks it with the current scene's context, as a player's deed would.
    virtual void Unlock(engine::DataAsset& achievement) = 0;
    // Every new unlock; never called once `owner` is destroyed.
    virtual void AddNewUnlockListener(const engine::Object& owner, UnlockListener listener) = 0;
};

// The registry behind an asset reference, or null when the asset is none or is not a registry.
inline IAchievementsRegistry* AsRegistry(const engine::AssetRef<engine::DataAsset>& asset) {
    return dynamic_cast<IAchievementsRegistry*>(asset.Get());
}

}  // namespace game
