// The darkness cover: its lights and its image.
#include "game/presentation/darkness/DarknessCover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
// Clamps before rounding, so out-of-range values can't wrap around in the byte: 0.96 becomes 245,
// and 1.2 becomes 255.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(engine::Clamp(v, 0, 1) * 255.0f));
}
}  // namespace

// The sprite lives as long as the cover, and its pixels stay empty until the first Rebuild.
DarknessCover::DarknessCover() : sprite_(std::make_unique<engine::Sprite>()) {
    sprite_->id = "DarknessCover";
}

void DarknessCover::Read(engine::FieldReader& r) {
    ReadSorting(r);
    r.Field("color", color);
    r.Field("texelSize", texelSize);
    r.Field("lightRadius", lightRadius);
    r.Field("depth", depth);
    r.Field("Camera", Camera);
    // CollectQuads divides by the texel size, so zero or less is reported as an error.
    if (texelSize <= 0) r.Error("texelSize", "must be above 0");
}

void DarknessCover::SetVectorArray(std::string_view name, const std::vector<engine::Vec4>& values) {
    if (name != kLightsName) return;
    if (!fixed_) {
        slots_.assign(values.size(), engine::Vec4{});
        fixed_ = true;
    }
    // Comparing and copying stop at the shorter of the two lengths, which keeps both within their
    // vectors.
    const auto count = static_cast<std::ptrdiff_t>(std::min(values.size(), slots_.size()));
    // Equal values leave dirty_ alone; without this, the controller's call each frame would force
    // a rebuild each frame.
    if (std::equal(values.begin(), values.begin() + count, slots_.begin())) return;
    std::copy_n(values.begin(), count, slots_.begin());
    dirty_ = true;
}

std::vector<engine::Vec4> DarknessCover::Lights() const {
    std::vector<engine::Vec4> lights;
    for (const engine::Vec4& slot : slots_) {
        if (slot == engine::Vec4{}) break;
        lights.push_back(slot);
    }
    return lights;
}

float DarknessCover::DarknessAt(engine::Vec2 point) const {
    // Lights add up as lit = 1 - (1 - a)(1 - b)..., so overlapping lights never light beyond full.
    float unlit = 1;
    for (const engine::Vec4& light : slots_) {
        if (light == engine::Vec4{}) break;
        const float radius = light.w * lightRadius;
        // A light without power lights nothing, and skipping it avoids dividing by a zero radius
        // below.
        if (radius <= 0) continue;
        const float dx = point.x - light.x, dy = point.y - light.y;
        // Squared distance over squared radius, so no square root is needed; 1 is the edge of the
        // disc.
        const float t = (dx * dx + dy * dy) / (radius * radius);
        // At half the radius t is 0.25, so the light gives 0.75 x 0.75 = 0.5625 and 0.4375 stays
        // dark; with an alpha of 0.96 the result is 0.42. From the edge outwards a light changes
        // nothing.
        if (t < 1) unlit *= 1 - (1 - t) * (1 - t);
    }
    return color.a * unlit;
}

void DarknessCover::CollectQuads(std::vector<engine::WorldQuad>& out) const {
    const engine::Camera* camera = Camera ? Camera.Get() : GetComponentInParent<engine::Camera>();
    if (!camera) return;
    // The view on the world's grid of texels, one texel wider on each side so that linear filtering never
    // shows the image's edge: panning within a texel moves nothing.
    const engine::Rect view = camera->WorldBounds();
    // With texels of 0.25, a view starting at x 1.1 gives floor(4.4) - 1 = 3, so the image starts
    // at 0.75. If the view is 10 wide, the size is ceil(41.4) + 1 = 43 texels, and the image ends
    // at 11.5, past the view's edge at 11.1.
    const engine::Vec2 origin{(std::floor(view.x / texelSize) - 1) * texelSize,
                              (std::floor(view.y / texelSize) - 1) * texelSize};
    const engine::Vec2Int size{static_cast<int>(std::ceil((view.x + view.width - origin.x) / texelSize)) + 1,
                               static_cast<int>(std::ceil((view.y + view.height - origin.y) / texelSize)) + 1};
    const engine::PixelImage* image = sprite_->pixels.get();
    // The origin can be compared exactly because it is computed from a whole number of texels: it
    // stays the same until the view crosses into another texel.
    if (dirty_ || !image || !(origin == builtOrigin_) || image->width() != size.x || image->height() != size.y)
        Rebuild(origin, size);
    const engine::Vec2 extent{static_cast<float>(size.x) * texelSize, static_cast<float>(size.y) * texelSize};
    // The quad is placed by its centre, so half the extent is added to the bottom-left origin.
    out.push_back(MakeQuad(sprite_.get(), {origin.x + extent.x / 2, origin.y + extent.y / 2, depth}, extent, 0,
                           engine::Color::White()));
}

// Const because CollectQuads calls it while drawing: it changes only the mutable cache fields and
// the image behind the sprite.
void DarknessCover::Rebuild(engine::Vec2 origin, engine::Vec2Int size) const {
    ++rebuilds_;
    dirty_ = false;
    builtOrigin_ = origin;
    std::shared_ptr<engine::PixelImage>& image = sprite_->pixels;
    // The pixel buffer is reused while its size holds, as when only a light changes or the view
    // pans. A new size needs a new image, and the sprite's rectangle must follow it.
    if (!image || image->width() != size.x || image->height() != size.y) {
        image = std::make_shared<engine::PixelImage>(size.x, size.y);
        image->smooth = true;
        sprite_->rect = {0, 0, size.x, size.y};
        sprite_->imageSize = size;
    }
    const std::uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
    for (int row = 0; row < size.y; ++row) {
        // Row 0 is the top of the image while world y grows upwards, so rows are counted
        // backwards. With 4 rows, origin 0 and texels of 0.25, row 0 samples y 0.875 and row 3
        // samples 0.125; the 0.5 picks the texel's middle.
        const float y = origin.y + (static_cast<float>(size.y - 1 - row) + 0.5f) * texelSize;  // rows from the top
        std::uint8_t* texel = &image->pixels[static_cast<size_t>(row) * static_cast<size_t>(size.x) * 4];
        for (int column = 0; column < size.x; ++column, texel += 4) {
            const float x = origin.x + (static_cast<float>(column) + 0.5f) * texelSize;
            // The colour is the same everywhere; only alpha carries the darkness left at the
            // texel.
            texel[0] = r, texel[1] = g, texel[2] = b, texel[3] = Byte(DarknessAt({x, y}));
        }
    }
    // Comes after the loops because the pixels are overwritten in place and must be complete when
    // the change is announced.
    image->Changed();
}

ENGINE_COMPONENT(DarknessCover);

}  // namespace game
