// The number marker of the tips: a digit sprite on a cell, coloured by how good the number is.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class NumberFlag : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::Sprite>> sprites;  // the digits 1, 2, 3, ... in order
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;     // own object's when not set
    engine::Color RedColor{0.9f, 0.2f, 0.2f, 1}, OrangeColor{1, 0.55f, 0.15f, 1},
        YellowColor{1, 0.85f, 0.25f, 1}, GreenColor{0.35f, 0.85f, 0.4f, 1};

    void Read(engine::FieldReader& r) override;

    // Shows num (nothing below 1) with the digit sprite num (a larger number keeps the template's sprite).
    // With colours the tint grades the number: k = num - 1 with useReverseValues, else maxNumber - num; k 0
    // is green, 1 yellow, 2 orange and anything else red.
    void SetNumber(int num, bool useColors, int maxNumber, bool useReverseValues);

protected:
    void Awake() override;
};

}  // namespace game
