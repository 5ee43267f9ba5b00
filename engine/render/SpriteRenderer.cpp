// A single sprite in the world.
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Reads one sprite's settings and emits a single quad for it, or none when the sprite is missing
// or the colour is fully transparent.
void SpriteRenderer::Read(FieldReader& r) {
    r.Field("sprite", sprite);
    r.Field("color", color);
    r.Field("flipX", flipX);
    r.Field("flipY", flipY);
    ReadSorting(r);
}

void SpriteRenderer::CollectQuads(std::vector<WorldQuad>& out) const {
    if (!sprite || color.a <= 0) return;
    const Vec3 scale = transform().lossyScale();
    Vec2 size = sprite->worldSize();
    // Mirroring travels as a negative size, so a flip and a negative scale on the same axis cancel
    // out.
    size = {size.x * scale.x * (flipX ? -1.0f : 1.0f), size.y * scale.y * (flipY ? -1.0f : 1.0f)};
    out.push_back(MakeQuad(sprite.Get(), transform().position(), size, transform().rotation(), color));
}

ENGINE_COMPONENT(SpriteRenderer);

}  // namespace engine
