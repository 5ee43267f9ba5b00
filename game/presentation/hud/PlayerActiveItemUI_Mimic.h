// A copy of one active-item slot elsewhere in the UI: while enabled, each active item gained shows the
// picture of the active item at `itemIndex` here, or hides this object when there is none.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Item;

class PlayerActiveItemUI_Mimic : public engine::Component {
public:
    int itemIndex = 0;
    engine::Ref<engine::Image> image;  // own object's when not set

    void Read(engine::FieldReader& r) override;

    void OnItemAdd(Item* item);
    void UpdateImage();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
