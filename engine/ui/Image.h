// Image: a sprite stretched over its rectangle, tinted by its colour (a plain rectangle without a sprite).
//   {"type": "Image", "sprite": "sprites/ui/Button", "color": "#ffffff", "preserveAspect": true}
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace engine {

class Image : public Graphic {
public:
    AssetRef<Sprite> sprite;
    AssetRef<Material> material;
    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching

    void Read(FieldReader& r) override;
    void Draw(UiPainter& painter) override;
};

}  // namespace engine
