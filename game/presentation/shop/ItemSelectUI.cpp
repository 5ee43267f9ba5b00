// The item tile.
#include "game/presentation/shop/ItemSelectUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/shop/ItemWindowText.h"
#include "game/run/items/Item.h"

namespace game {

// Shows an item or a plain picture with a name on a button, and passes the button's events on as
// events that carry the tile itself. Awake does that wiring, and either SetUp fills the tile.
void ItemSelectUI::Read(engine::FieldReader& r) {
    ReadTile(r);
}

void ItemSelectUI::ReadTile(engine::FieldReader& r) {
    ReadButton(r);
    r.Field("itemImage", itemImage);
    r.Field("itemName", itemName);
    r.Field("CanvasGroup", CanvasGroup);
    r.Field("RegularSprite", RegularSprite);
    r.Field("SelectedSprite", SelectedSprite);
}

// Wired as soon as the tile exists, so that a tap in the frame after a window opens is not lost.
void ItemSelectUI::Awake() {
    // The base class has its own Awake, which this override would otherwise replace.
    TouchSelectButton::Awake();
    if (!CanvasGroup) CanvasGroup = GetComponent<engine::CanvasGroup>();
    image = GetComponent<engine::Image>();
    OnClick.Add(*this, [this] { OnPointerClick(); });
    // OnPointerEnter and OnPointerExit are virtual, so a derived tile's overrides are reached
    // through these handlers too.
    OnSelect.Add(*this, [this] { OnPointerEnter(); });
    OnDeSelect.Add(*this, [this] { OnPointerExit(); });
}

void ItemSelectUI::SetUp(game::Item& shown) {
    item = &shown;
    if (itemImage) itemImage->sprite.Set(shown.Sprite.Get());
    if (itemName) itemName->SetText(LocalizedItemName(shown));
    // The item's own Name, not the localized text, so comparing it does not depend on the
    // language.
    ItemSavedName = shown.Name;
}

void ItemSelectUI::SetUp(const engine::Sprite* sprite, const std::string& Name) {
    // item is not touched here: on a new tile it stays null, which is how ShopUIController tells a
    // heart from an item.
    if (itemImage) itemImage->sprite.Set(const_cast<engine::Sprite*>(sprite));
    if (itemName) itemName->SetText(Name);
    ItemSavedName = Name;
}

void ItemSelectUI::SetSprite_Regular() {
    if (image && RegularSprite) image->sprite.Set(RegularSprite.Get());
}

void ItemSelectUI::SetSprite_Selected() {
    if (image && SelectedSprite) image->sprite.Set(SelectedSprite.Get());
}

ENGINE_COMPONENT(ItemSelectUI);

}  // namespace game
