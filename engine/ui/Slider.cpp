// Sliders.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Keeps a value in a range and shows it by moving the anchors of the fill and the handle. Presses,
// drags and left or right moves all end in SetValue, which stores the value and updates the
// visuals before it raises the event, so listeners see both in step. Start places the visuals for
// the value that Read loaded.
void Slider::Read(FieldReader& r) {
    ReadSelectable(r);
    r.Field("minValue", minValue);
    r.Field("maxValue", maxValue);
    r.Field("wholeNumbers", wholeNumbers);
    r.Field("value", value_);
    r.Field("fillRect", fillRect);
    r.Field("handleRect", handleRect);
    if (maxValue < minValue) r.Error("maxValue", "must not be below minValue");
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of a division by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float v, bool notify) {
    v = Clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so with whole numbers a drag from 3.2 to 3.4 stays at 3 and raises
    // nothing.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect) fillRect->anchorMax.x = t;
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

void Slider::SetFromPointer(Vec2 p) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    const Rect r = rt->ScreenRect();
    if (r.width <= 0) return;
    // With a range of 0 to 10, a press 50 pixels into a rectangle 200 pixels wide gives 0.25,
    // hence 2.5. A drag past either end stays at that end.
    SetValue(Lerp(minValue, maxValue, Clamp((p.x - r.x) / r.width, 0, 1)));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

bool Slider::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
    if (!IsInteractable()) return true;
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
    SetValue(value_ + (direction == MoveDirection::Right ? step : -step));
    return true;
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

ENGINE_COMPONENT(Slider);

}  // namespace engine
