// SpriteRenderer: draws one sprite at its object's position, rotation and scale, tinted by a colour.
//   {"type": "SpriteRenderer", "sprite": "sprites/tiles/Room", "color": "#ffffff", "sortingOrder": 2}
#pragma once

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
public:
    AssetRef<Sprite> sprite;  // nothing is drawn without one
    Color color;              // multiplies the sprite's pixels
    bool flipX = false, flipY = false;

    void Read(FieldReader& r) override;
    void CollectQuads(std::vector<WorldQuad>& out) const override;
};

}  // namespace engine
