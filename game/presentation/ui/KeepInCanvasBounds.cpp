// The canvas clamp.
#include "game/presentation/ui/KeepInCanvasBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void KeepInCanvasBounds::Read(engine::FieldReader& r) {
    r.Field("padding", padding);
}

void KeepInCanvasBounds::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    canvas = GetComponentInParent<engine::Canvas>();
}

// The clamp works in canvas units. Scales count relative to the canvas (its own scale only maps its units to
// screen pixels): a scaled parent, a popup grown for emphasis, grows both the panel and every unit of its
// anchored position.
void KeepInCanvasBounds::KeepInBounds() {
    if (!rectTransform || !canvas) return;
    const engine::Vec3 canvasScale = canvas->transform().lossyScale();
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 own = transform().lossyScale();
    const engine::Vec3 outer = parent ? parent->lossyScale() : canvasScale;
    auto relative = [](float s, float c) { return std::abs(c == 0 ? s : s / c); };
    const engine::Vec2 half{rectTransform->size().x * relative(own.x, canvasScale.x) / 2,
                            rectTransform->size().y * relative(own.y, canvasScale.y) / 2};
    const engine::Vec2 step{relative(outer.x, canvasScale.x), relative(outer.y, canvasScale.y)};
    const engine::Rect area = canvas->rect();
    const engine::Vec2 room{area.width / 2 - half.x - padding.x, area.height / 2 - half.y - padding.y};
    auto clamp = [](float v, float limit, float step) {
        return step == 0 ? v : std::min(std::max(v, -limit / step), limit / step);
    };
    engine::Vec2& p = rectTransform->anchoredPosition;
    p.x = clamp(p.x, room.x, step.x);
    p.y = clamp(p.y, room.y, step.y);
}

ENGINE_COMPONENT(KeepInCanvasBounds);

}  // namespace game
