// The HUD's active items: the selected item in slot 0 and the others after it in inventory order, each with
// a charge badge (empty, one charge, two or more) for items that use charges; the selected item glows while
// it can be used, and a hint shows when it has an alternative use. The swap button switches the item.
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
    engine::AssetRef<engine::Material> active;  // the selected item while it can be used
    engine::Ref<engine::Text> altFireTip;       // its parent shows the alternative-use hint

    void Read(engine::FieldReader& r) override;

    void UpdateUI();

protected:
    void Start() override;
};

}  // namespace game
