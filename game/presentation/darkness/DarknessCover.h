// The darkness variant's cover: a dark layer over the board, lit around a list of lights. The darkness
// controller hands it the list every frame as the vector array "_Lights" (x, y, z a world position, w the
// light's power; an all-zero entry ends the list). The first array handed over fixes the number of slots:
// a longer one is cut to it, a shorter one leaves the slots after it as they were.
//
// Our renderer has no shaders, so the cover is worked out on the CPU: a small image over the camera's view,
// one texel every `texelSize` world units, holds the darkness left at each texel (a light of power p lights
// a disc of p x `lightRadius` world units, fully at its centre, fading smoothly to its edge), and is drawn
// as one quad, stretched with linear filtering. The image is worked out again only when a light changes or
// the view moves onto other texels; other frames cost one quad.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

namespace game {

class DarknessCover : public engine::WorldRenderer {
public:
    static constexpr std::string_view kLightsName = "_Lights";

    engine::Color color{0.02f, 0.02f, 0.04f, 0.96f};  // the darkness where no light reaches
    float texelSize = 0.25f;                         // world units
    float lightRadius = 4.5f;                        // world units lit by a light of power 1
    float depth = 0.5f;  // world z: behind the flags and tips (z 0) of its sorting order, over the rooms
    engine::Ref<engine::Camera> Camera;  // whose view it covers: the camera above it when not set

    DarknessCover();
    void Read(engine::FieldReader& r) override;

    // Sets a vector array of the cover's material; only "_Lights" is read.
    void SetVectorArray(std::string_view name, const std::vector<engine::Vec4>& values);
    // The material's slots as they stand, and the lights they hold (up to the first all-zero slot).
    const std::vector<engine::Vec4>& Slots() const { return slots_; }
    std::vector<engine::Vec4> Lights() const;
    // How dark the cover is at a world point: 0 (lit) to color.a.
    float DarknessAt(engine::Vec2 point) const;

    void CollectQuads(std::vector<engine::WorldQuad>& out) const override;
    // The image was worked out again this many times (the benchmark's and the tests' view of the cost).
    int Rebuilds() const { return rebuilds_; }

private:
    void Rebuild(engine::Vec2 origin, engine::Vec2Int size) const;

    std::vector<engine::Vec4> slots_;
    bool fixed_ = false;
    std::unique_ptr<engine::Sprite> sprite_;  // shows the image
    mutable engine::Vec2 builtOrigin_;       // the world point of the image's bottom-left corner
    mutable bool dirty_ = true;
    mutable int rebuilds_ = 0;
};

}  // namespace game
