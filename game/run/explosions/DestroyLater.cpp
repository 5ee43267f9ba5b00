// The delayed destruction of a shown object.
#include "game/run/explosions/DestroyLater.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

engine::Routine DestroyLater(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::GameObject* o = object.Get()) o->world().Destroy(o);
}

}  // namespace game
