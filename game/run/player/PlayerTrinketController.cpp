// Registration of the trinket holder.
#include "game/run/player/PlayerTrinketController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void PlayerTrinketController::Read(engine::FieldReader& r) {
    r.Field("trinket", trinket);
}

ENGINE_COMPONENT(PlayerTrinketController);

}  // namespace game
