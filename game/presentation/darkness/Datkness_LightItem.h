// On an item template: the item in hand makes the cursor light (a gamepad's) `lightMult` times as strong
// in the darkness variant.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace game {

class Datkness_LightItem : public engine::Component {
public:
    float lightMult = 1;

    void Read(engine::FieldReader& r) override { r.Required("lightMult", lightMult); }
};

}  // namespace game
