// The window that shows an item just unlocked from an item box: the shared item panel's texts, the item's
// picture on a background of its rarity's colour, active or passive; its exit button closes it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/hud/ItemTextUIObject.h"

namespace game {

class ItemUnlockedWindow_UI : public ItemTextUIObject {
public:
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Image> itemImage, itemBackgorund;
    engine::Ref<engine::Text> ActiveText;  // optional

    void Read(engine::FieldReader& r) override;
    void SetUp(const Item& item) override;
};

}  // namespace game
