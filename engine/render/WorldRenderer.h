// WorldRenderer: the base of components that draw sprites in the world (sprite renderers, tile layers,
// particle emitters). Every frame the render system asks each for its quads, sorts all of them by sorting
// layer, then order in layer, then depth (farther first, larger z), then scene order, and draws them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

// A sprite placed in the world: its pivot lands on `position`; a negative size flips that axis.
struct WorldQuad {
    const Sprite* sprite = nullptr;
    Vec3 position;
    Vec2 size;           // world units
    float rotation = 0;  // degrees, counter-clockwise
    Color tint;
    int sortingLayer = 0;
    int sortingOrder = 0;
    size_t sequence = 0;  // set by the render system: scene order, then emission order
};

class WorldRenderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Appends what this component draws this frame.
    virtual void CollectQuads(std::vector<WorldQuad>& out) const = 0;

protected:
    // Reads sortingLayer and sortingOrder.
    void ReadSorting(FieldReader& r);
    WorldQuad MakeQuad(const Sprite* sprite, Vec3 position, Vec2 size, float rotation, Color tint) const;
};

}  // namespace engine
