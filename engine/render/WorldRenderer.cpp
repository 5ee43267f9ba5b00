// Shared parts of the world's drawing components.
#include "engine/render/WorldRenderer.h"

#include "engine/core/Fields.h"

namespace engine {

void WorldRenderer::ReadSorting(FieldReader& r) {
    r.Field("sortingLayer", sortingLayer);
    r.Field("sortingOrder", sortingOrder);
}

// Stamps the quad with this component's sorting layer and order. The sequence stays 0 here, since
// only the render system knows the order across components.
WorldQuad WorldRenderer::MakeQuad(const Sprite* sprite, Vec3 position, Vec2 size, float rotation,
                                  Color tint) const {
    return WorldQuad{sprite, position, size, rotation, tint, sortingLayer, sortingOrder, 0};
}

}  // namespace engine
