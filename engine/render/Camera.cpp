// Orthographic projection between world, screen and viewport points.
#include "engine/render/Camera.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

// Converts points between world, screen and viewport space for an orthographic camera. Every
// conversion rests on pixelRect, the viewport scaled to the current screen size, and the world
// ones also on pixelsPerUnit, so a resize takes effect at the next call. The viewport is read as
// four floats in the order x, y, width, height, and keeps its value when the field is not read.
void Camera::Read(FieldReader& r) {
    r.Field("orthographicSize", orthographicSize);
    r.Field("backgroundColor", backgroundColor);
    std::array<float, 4> v{viewport.x, viewport.y, viewport.width, viewport.height};
    if (r.Field("viewport", v)) viewport = {v[0], v[1], v[2], v[3]};
    r.Field("depth", depth);
    r.Field("isMain", isMain);
}

// Remembers the first enabled camera as a fallback while looking for one marked main.
Camera* Camera::Main(const World& world) {
    Camera* main = nullptr;
    Camera* any = nullptr;
    world.ForEachObject(false, [&](GameObject& o) {
        for (Camera* c : o.GetComponents<Camera>()) {
            if (!c->enabled()) continue;
            if (!any) any = c;
            if (c->isMain && !main) main = c;
        }
        // Carries on only until a main camera has been found.
        return main == nullptr;
    });
    return main ? main : any;
}

// On a 1920x1080 screen, a viewport of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
Rect Camera::pixelRect() const {
    const Vec2Int s = ScreenSize(world());
    return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

// The view is twice orthographicSize high: size 5 on 1080 pixels gives 108 pixels per unit. The
// lower bound prevents a division by zero.
float Camera::pixelsPerUnit() const {
    const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return pixelRect().height / (2 * size);
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1;
}

// The camera's position lands on the centre of its viewport. With 108 pixels per unit on 1920x1080
// and the camera at the origin, (2, 1) maps to (1176, 648).
Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    const Rect p = pixelRect();
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit();
    return {p.x + p.width / 2 + (w.x - c.x) * ppu, p.y + p.height / 2 + (w.y - c.y) * ppu, w.z - c.z};
}

// Undoes WorldToScreenPoint step by step, so a change to one must be mirrored in the other.
Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    const Rect p = pixelRect();
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit();
    return {c.x + (s.x - p.x - p.width / 2) / ppu, c.y + (s.y - p.y - p.height / 2) / ppu, c.z + s.z};
}

// An axis on which the viewport has no size yields 0 instead of dividing by zero.
Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect p = pixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
    return ScreenToViewportPoint(WorldToScreenPoint(w));
}
Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(v));
}

// Size 5 at an aspect of 1.6 gives a rectangle 16 wide and 10 high, with its lower-left corner as
// the origin.
Rect Camera::WorldBounds() const {
    const Vec3 c = transform().position();
    const float h = orthographicSize * 2, w = h * aspect();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

ENGINE_COMPONENT(Camera);

}  // namespace engine
