// Destroying a shown object a while later: a routine that the component showing the object starts, so the
// object is left alone when that component goes first.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// Waits `seconds` of game time, then destroys the object if it is still there.
engine::Routine DestroyLater(engine::Ref<engine::GameObject> object, float seconds);

}  // namespace game
