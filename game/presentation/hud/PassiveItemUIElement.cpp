// A passive item's icon.
#include "game/presentation/hud/PassiveItemUIElement.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"

namespace game {

// Ties an icon to one item: SetUp remembers the item, by which the passive-items row later finds
// the element, and puts its sprite on the image.
void PassiveItemUIElement::Read(engine::FieldReader& r) {
    r.Field("image", image);
}

void PassiveItemUIElement::SetUp(Item* shown) {
    item = shown;
    if (!image) image = GetComponent<engine::Image>();
    // With a null item the old picture stays.
    if (image && shown) image->sprite = shown->Sprite;
}

ENGINE_COMPONENT(PassiveItemUIElement);

}  // namespace game
