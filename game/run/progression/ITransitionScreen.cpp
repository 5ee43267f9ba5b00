// Finding the transition screen.
#include "game/run/progression/ITransitionScreen.h"

#include "engine/core/World.h"

namespace game {

ITransitionScreen* ITransitionScreen::Find(const engine::World& world) {
    return world.FindObjectOfType<ITransitionScreen>(true);
}

}  // namespace game
