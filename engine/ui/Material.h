// Material: how a UI image is drawn beyond its own colour: a tint, or an additive glow drawn over it (the
// highlight of a usable item).
//   {"type": "Material", "id": "materials/Glow", "color": "#ffffff60", "blend": "additive"}
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/RenderBackend.h"

namespace engine {

class Material : public DataAsset {
public:
    Color color;
    BlendMode blend = BlendMode::Alpha;  // Alpha: tints the image; Additive: adds a glow in `color`
    void Read(FieldReader& r) override;
};

template <>
struct EnumNames<BlendMode> {
    static constexpr std::pair<std::string_view, BlendMode> values[] = {{"alpha", BlendMode::Alpha},
                                                                        {"additive", BlendMode::Additive}};
};

}  // namespace engine
