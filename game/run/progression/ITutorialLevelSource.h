// The hand-made level of a tutorial scene as the run's generation context sees it: the rooms placed by hand
// for the level being set up, which the scene-built generator copies onto the map. The tutorial's level
// controller implements it; a scene without one has no hand-made levels.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "game/generation/settings/GenerationContext.h"

namespace game {

class ITutorialLevelSource {
public:
    virtual ~ITutorialLevelSource() = default;
    // The current level's hand-placed rooms, in scene order; none outside the levels.
    virtual std::vector<HandPlacedRoom> GetTutorialRooms() const = 0;

    static ITutorialLevelSource* Find(const engine::World& world) {
        return world.FindObjectOfType<ITutorialLevelSource>(true);
    }
};

}  // namespace game
