// The canvas clamp.
#include "game/presentation/ui/KeepInCanvasBounds.h"

#include <algorithm>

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

void KeepInCanvasBounds::KeepInBounds() {
    if (!rectTransform || !canvas) return;
    const engine::Vec3 scale = transform().localScale;
    const engine::Vec2 half{rectTransform->size().x * scale.x / 2, rectTransform->size().y * scale.y / 2};
    const engine::Rect area = canvas->rect();
    const engine::Vec2 canvasHalf{area.width / 2, area.height / 2};
    auto clamp = [](float v, float lo, float hi) { return std::min(std::max(v, lo), hi); };
    engine::Vec2& p = rectTransform->anchoredPosition;
    p.x = clamp(p.x, half.x - canvasHalf.x + padding.x, canvasHalf.x - half.x - padding.x);
    p.y = clamp(p.y, half.y - canvasHalf.y + padding.y, canvasHalf.y - half.y - padding.y);
}

ENGINE_COMPONENT(KeepInCanvasBounds);

}  // namespace game
