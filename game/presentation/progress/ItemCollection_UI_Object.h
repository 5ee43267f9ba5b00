// ItemCollection_UI_Object: one slot of the item collection: the item's picture on a background coloured by
// its rarity when unlocked, greyed out when not, and the shared item panel (name, description, rarity,
// active or passive) shown while the pointer is over the slot or the slot is selected.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/presentation/ui/TouchSelectButton.h"

namespace game {

class Item;
class ItemTextUIObject;

class ItemCollection_UI_Object : public TouchSelectButton, public engine::PointerEnterHandler,
                                 public engine::PointerExitHandler {
public:
    engine::Ref<engine::Image> backgound, icon, rarityBg;
    engine::Ref<engine::GameObject> textBackground;  // the item panel
    engine::Ref<engine::Text> nameText, descriptionText, ActiveText, lockedText, unlockedText;
    engine::Color normalcolor{1, 1, 1, 1}, normalcolor_Icon{1, 1, 1, 1}, lockedcolor{0.4f, 0.4f, 0.45f, 1},
        lockedcolor_Icon{0, 0, 0, 0.85f};
    engine::AssetRef<engine::Material> UnlockedMaterial, LockedMaterial, common_mat, rare_mat, epic_mat;
    engine::Ref<ItemTextUIObject> itemText;
    engine::Ref<ItemTextUIObject> rarityColours;  // the rarity colours without an itemText (the window's panel)
    const Item* item = nullptr;  // as last set up
    bool isUnlocked = false;

    void Read(engine::FieldReader& r) override;

    void SetUp(const Item& shown, bool unlocked, bool hideName, bool hideDescription, bool useUnlockedText);

    void OnPointerEnter(const engine::PointerEventData&) override { ShowPanel(true); }
    void OnPointerExit(const engine::PointerEventData&) override { ShowPanel(IsSelected()); }

protected:
    void Start() override;

private:
    void ShowPanel(bool shown);
};

}  // namespace game
