// ItemUnlockedUI: a small popup row that announces what an unlock granted (a new challenge): a title, an
// icon, a name and a description. Its template decides how long it stays.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Item;

class ItemUnlockedUI : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> itemName, description;

    void Read(engine::FieldReader& r) override;

    // Sets the three texts; shows the icon with the sprite, or hides it without one.
    void SetUp(const std::string& titleText, const std::string& nameText, const std::string& descriptionText,
               engine::Sprite* iconSprite);
    // The item's sprite, name and description as stored (not looked up).
    void SetUp(const Item& item);
};

}  // namespace game
