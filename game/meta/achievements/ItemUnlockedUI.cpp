// The unlock popup row.
#include "game/meta/achievements/ItemUnlockedUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/run/items/Item.h"

namespace game {

// Fills a popup row whose parts are all optional: a part the template leaves unset is skipped, so
// simpler layouts can use the same component.
void ItemUnlockedUI::Read(engine::FieldReader& r) {
    r.Field("title", title);
    r.Field("icon", icon);
    r.Field("itemName", itemName);
    r.Field("description", description);
}

void ItemUnlockedUI::SetUp(const std::string& titleText, const std::string& nameText,
                           const std::string& descriptionText, engine::Sprite* iconSprite) {
    if (title) title->SetText(titleText);
    if (itemName) itemName->SetText(nameText);
    if (description) description->SetText(descriptionText);
    if (!icon) return;
    // A null sprite leaves the old one in the image; deactivating the icon's object below keeps it
    // from showing.
    if (iconSprite) icon->sprite.Set(iconSprite);
    icon->gameObject().SetActive(iconSprite != nullptr);
}

void ItemUnlockedUI::SetUp(const Item& item) {
    // The title's own text is passed back in, so showing an item leaves the heading unchanged.
    SetUp(title ? title->text() : std::string(), item.Name, item.Description, item.Sprite.Get());
}

ENGINE_COMPONENT(ItemUnlockedUI);

}  // namespace game
