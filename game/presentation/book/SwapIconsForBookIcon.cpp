// Kind icons on book pages.
#include "game/presentation/book/SwapIconsForBookIcon.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"

namespace game {

void SwapIconsForBookIcon::Read(engine::FieldReader& r) {
    r.Required("RoomType", type);  // "type" names the component in content
    r.Field("image", image);
}

void SwapIconsForBookIcon::Start() {
    if (!image) image = GetComponent<engine::Image>();
    if (image && type) image->sprite.Set(type->DisplayIcon());
}

ENGINE_COMPONENT(SwapIconsForBookIcon);

}  // namespace game
