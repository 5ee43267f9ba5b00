// A marker on an object of a scene whose run is never saved (the tutorial, practice): its run-save users
// neither read their part of the saved run nor write one, so playing such a scene leaves the player's saved
// run as it was. Such a scene has no autosave.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class UnsavedRunScene : public engine::Component {
public:
    // Whether the world's loaded scenes hold the marker (inactive objects included).
    static bool InWorld(const engine::World& world) { return world.FindObjectOfType<UnsavedRunScene>(true); }
};

}  // namespace game
