// TextSpriteSet: the sprites that <sprite=N> tags show, by index.
//   {"type": "TextSpriteSet", "id": "text/Sprites", "sprites": ["sprites/ui/Coin", "sprites/ui/HeartRed"]}
// A text without its own set uses the asset "text/Sprites" when the content has one.
#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"

namespace engine {

class TextSpriteSet : public DataAsset {
public:
    std::vector<AssetRef<Sprite>> sprites;
    void Read(FieldReader& r) override { r.Required("sprites", sprites); }
    const Sprite* At(int index) const {
        return index >= 0 && index < static_cast<int>(sprites.size())
                   ? sprites[static_cast<size_t>(index)].Get()
                   : nullptr;
    }
};

}  // namespace engine
