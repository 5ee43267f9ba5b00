// One passive item's icon in the HUD's passive-items row.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Item;

class PassiveItemUIElement : public engine::Component {
public:
    engine::Ref<game::Item> item;
    engine::Ref<engine::Image> image;  // own object's when not set

    void Read(engine::FieldReader& r) override;
    void SetUp(Item* shown);
};

}  // namespace game
