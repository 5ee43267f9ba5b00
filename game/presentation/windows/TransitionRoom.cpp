// A strip room's fields and tint.
#include "game/presentation/windows/TransitionRoom.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void TransitionRoom::Read(engine::FieldReader& r) {
    r.Field("roomType", type);  // "type" names the component in content
    r.Field("room", room);
    r.Field("bridge", bridge);
}

void TransitionRoom::SetColor(engine::Color color) {
    if (room) room->color = color;
    if (bridge) bridge->color = color;
}

ENGINE_COMPONENT(TransitionRoom);

}  // namespace game
