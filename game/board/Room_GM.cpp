// The room view's sprites.
#include "game/board/Room_GM.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Fills the two optional sprite renderers of a room view; SetBase ignores a null sprite and keeps
// the old base, while SetIcon passes null on.
void Room_GM::Read(engine::FieldReader& r) {
    r.Field("baseRenderer", baseRenderer);
    r.Field("iconRenderer", iconRenderer);
}

void Room_GM::SetBase(engine::Sprite* sprite) {
    if (sprite && baseRenderer) baseRenderer->sprite.Set(sprite);
}

void Room_GM::SetIcon(engine::Sprite* sprite) {
    if (iconRenderer) iconRenderer->sprite.Set(sprite);
}

ENGINE_COMPONENT(Room_GM);

}  // namespace game
