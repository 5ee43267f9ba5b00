// An item collection slot.
#include "game/presentation/progress/ItemCollection_UI_Object.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/hud/ItemTextUIObject.h"
#include "game/run/items/Item.h"

namespace game {

namespace {

// Fills one slot of the collection from an item and its locked state, and opens or closes the item
// panel as the slot is selected or left. SetUp does the drawing: colours and material for the
// locked state first, then, for an unlocked item, its rarity's look on top. The panel is switched
// through ShowPanel alone, which Start ties to the selection events and the header to the pointer.
void Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void ItemCollection_UI_Object::Read(engine::FieldReader& r) {
    ReadButton(r);
    r.Field("backgound", backgound);
    r.Field("icon", icon);
    r.Field("textBackground", textBackground);
    r.Field("rarityBg", rarityBg);
    r.Field("nameText", nameText);
    r.Field("descriptionText", descriptionText);
    r.Field("ActiveText", ActiveText);
    r.Field("lockedText", lockedText);
    r.Field("unlockedText", unlockedText);
    r.Field("normalcolor", normalcolor);
    r.Field("normalcolor_Icon", normalcolor_Icon);
    r.Field("lockedcolor", lockedcolor);
    r.Field("lockedcolor_Icon", lockedcolor_Icon);
    r.Field("UnlockedMaterial", UnlockedMaterial);
    r.Field("LockedMaterial", LockedMaterial);
    r.Field("common_mat", common_mat);
    r.Field("rare_mat", rare_mat);
    r.Field("epic_mat", epic_mat);
    r.Field("itemText", itemText);
}

void ItemCollection_UI_Object::Start() {
    OnSelect.Add(*this, [this] { ShowPanel(true); });
    OnDeSelect.Add(*this, [this] { ShowPanel(false); });
}

void ItemCollection_UI_Object::ShowPanel(bool shown) {
    if (textBackground) textBackground->SetActive(shown);
}

void ItemCollection_UI_Object::SetUp(const Item& shown, bool unlocked, bool, bool, bool useUnlockedText) {
    item = &shown;
    isUnlocked = unlocked;
    if (icon) {
        icon->sprite.Set(shown.Sprite.Get());
        icon->color = unlocked ? normalcolor_Icon : lockedcolor_Icon;
    }
    // A slot may be set up again for another item, so it starts with the panel closed.
    ShowPanel(false);
    if (backgound) {
        backgound->color = unlocked ? normalcolor : lockedcolor;
        backgound->material.Set(unlocked ? UnlockedMaterial.Get() : LockedMaterial.Get());
    }
    // With useUnlockedText false both labels are hidden; otherwise exactly one of them shows.
    Show(unlockedText, unlocked && useUnlockedText);
    Show(lockedText, !unlocked && useUnlockedText);
    if (rarityBg) rarityBg->gameObject().SetActive(unlocked);
    if (itemText) itemText->SetUp(shown);
    // A locked slot stops here, so it keeps LockedMaterial and gives no hint of its rarity.
    if (!unlocked) return;
    // Any rarity other than epic or rare falls to common_mat.
    const engine::AssetRef<engine::Material>& byRarity = shown.rarity == Item::ItemRarity::epic   ? epic_mat
                                                         : shown.rarity == Item::ItemRarity::rare ? rare_mat
                                                                                                  : common_mat;
    // Without a material for the rarity, the UnlockedMaterial set above stays.
    if (backgound && byRarity) backgound->material.Set(byRarity.Get());
    // The slot's own itemText is asked for the colour first; rarityColours serves only slots
    // without one, and with neither the tint is left alone.
    if (const ItemTextUIObject* colours = itemText ? itemText.Get() : rarityColours.Get(); rarityBg && colours) {
        engine::Color colour = colours->RarityColor(shown);
        colour.a = rarityBg->color.a;  // the background keeps its own see-through
        rarityBg->color = colour;
    }
}

ENGINE_COMPONENT(ItemCollection_UI_Object);

}  // namespace game
