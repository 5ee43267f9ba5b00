// The window of an item unlocked from a box.
#include "game/presentation/wallet/ItemUnlockedWindow_UI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/run/items/Item.h"

namespace game {

// Fills the shared item panel for a newly unlocked item: the base class reads its own fields and
// sets its texts first, then this class adds the picture, the active or passive label and the
// rarity colour.
void ItemUnlockedWindow_UI::Read(engine::FieldReader& r) {
    ItemTextUIObject::Read(r);
    r.Field("exitButton", exitButton);
    r.Field("itemImage", itemImage);
    r.Field("itemBackgorund", itemBackgorund);
    r.Field("ActiveText", ActiveText);
}

void ItemUnlockedWindow_UI::SetUp(const Item& item) {
    ItemTextUIObject::SetUp(item);
    // The exit button destroys the whole window object, so each shown item needs a fresh window.
    if (exitButton) exitButton->onClick.Add(*this, [this] { world().Destroy(&gameObject()); });
    if (itemImage) itemImage->sprite.Set(item.Sprite.Get());
    // The label follows isUseItem: true gives the "Active_Item" text, false "Passive_Item".
    if (ActiveText)
        ActiveText->SetText(MainLocalizationController::GetString(item.isUseItem ? "Active_Item" : "Passive_Item"));
    if (itemBackgorund) itemBackgorund->color = RarityColor(item);
}

ENGINE_COMPONENT(ItemUnlockedWindow_UI);

}  // namespace game
