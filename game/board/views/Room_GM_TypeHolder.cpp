// Hand-placed room views.
#include "game/board/views/Room_GM_TypeHolder.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/map/RoomType.h"
#include "game/map/Room_Figure.h"

namespace game {

void Room_GM_TypeHolder::Read(engine::FieldReader& r) {
    Room_GM::Read(r);
    r.Field("RoomType", RoomType);
    r.Field("Room_Figure", Room_Figure);
    r.Field("parentDirection", parentDirection);
    r.Field("distance", distance);
}

void Room_GM_TypeHolder::Awake() {
    // Must run before the colour and icon are set, since both need the renderers found here.
    // Without a kind the view keeps its template's look.
    TakeParts();
    if (!RoomType) return;
    if (RoomType->overridesColor) SetColor_Base(RoomType->colorOfBase);
    // Also puts default_base on the floor, through SetIcon.
    SetIcon(RoomType->icon.Get());
}

ENGINE_COMPONENT(Room_GM_TypeHolder);

}  // namespace game
