// The HUD's active items: the selected item in slot 0 and the others after it in inventory order, each with
// a charge badge for items that use charges (one badge per count: `chargeSprites`, the last for any count
// above; else empty, one charge, two or more); the selected item glows while it can be used. The swap button
// switches the item, a tap on a slot with a button selects the item it shows, and the alternative-use control
// (the parent of `altFireTip`, shown while the selected item has one) is that item's alternative use: the
// level input's alternative action, as the right mouse button, a key or a gamepad button raise it.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace game {

class Item;
class PlayerItemsController;

class PlayerActiveItemsUIController : public engine::Component {
public:
    engine::Ref<game::PlayerItemsController> PlayerItemsController;  // the player's, taken when it starts
    std::vector<engine::Ref<engine::Image>> items;    // the slots' images; each slot is the image's parent
    std::vector<engine::Ref<engine::Image>> charges;  // each slot's charge badge
    engine::Ref<engine::Button> swapButton;
    engine::AssetRef<engine::Sprite> noCharge, fullCharge, doubleCharge;
    std::vector<engine::AssetRef<engine::Sprite>> chargeSprites;  // the badge of 0, 1, 2, ... charges
    engine::AssetRef<engine::Material> active;                    // the selected item while it can be used
    engine::Ref<engine::Text> altFireTip;                         // its parent shows the alternative-use hint
    engine::Ref<engine::Button> altButton;  // the alternative use; the tip's parent's button when not set

    void Read(engine::FieldReader& r) override;

    void UpdateUI();
    // The badge for an item's charge count.
    engine::Sprite* ChargeSprite(int charges) const;

protected:
    void Start() override;

private:
    void OnSlotClicked(int slot);
};

}  // namespace game
