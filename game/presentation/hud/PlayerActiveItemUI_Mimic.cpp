// The copied active-item slot.
#include "game/presentation/hud/PlayerActiveItemUI_Mimic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"
#include "game/run/player/Player.h"
#include "game/run/player/PlayerItemsController.h"

namespace game {

namespace {
// Mirrors one active-item slot by its index. Enabling subscribes to the inventory's ItemAdded and
// disabling removes that subscription; each gained use item then runs UpdateImage. The inventory
// is looked up through the player on every call and not stored, so with no player OnEnable
// subscribes to nothing.
PlayerItemsController* Inventory() {
    return Player::instance ? Player::instance->itemsController.Get() : nullptr;
}
}  // namespace

void PlayerActiveItemUI_Mimic::Read(engine::FieldReader& r) {
    r.Field("itemIndex", itemIndex);
    r.Field("image", image);
}

void PlayerActiveItemUI_Mimic::OnEnable() {
    if (!image) image = GetComponent<engine::Image>();
    if (PlayerItemsController* items = Inventory())
        items->ItemAdded.Add(*this, [this](Item* item) { OnItemAdd(item); });
}

void PlayerActiveItemUI_Mimic::OnDisable() {
    if (PlayerItemsController* items = Inventory()) items->ItemAdded.RemoveAll(*this);
}

void PlayerActiveItemUI_Mimic::OnItemAdd(Item* item) {
    if (item && item->isUseItem) UpdateImage();
}

void PlayerActiveItemUI_Mimic::UpdateImage() {
    const PlayerItemsController* items = Inventory();
    // Both bounds are tested before the cast to an unsigned index. With itemIndex 1 and one item
    // held, 1 < 1 fails, so nothing is shown and the object hides itself.
    const Item* shown = items && itemIndex >= 0 && itemIndex < items->CurentActiveItems()
                            ? items->ActiveItems[static_cast<size_t>(itemIndex)].Get()
                            : nullptr;
    if (!shown) {
        gameObject().SetActive(false);
        return;
    }
    if (image) image->sprite = shown->Sprite;
}

ENGINE_COMPONENT(PlayerActiveItemUI_Mimic);

}  // namespace game
