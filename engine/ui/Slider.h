// Slider: a value between minValue and maxValue set by pressing or dragging along it (left to right). Its
// fill rectangle stretches to the value and its handle sits at it. Left and right, while it is selected, move
// the value by a tenth of the range (one with whole numbers).
//   {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5, "fillRect": "Fill", "handleRect":
//   "Handle"}
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public DragHandler, public MoveHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;    // its right anchor follows the value
    Ref<RectTransform> handleRect;  // its anchors follow the value
    Event<float> onValueChanged;

    void Read(FieldReader& r) override;
    float value() const { return value_; }
    float normalizedValue() const;
    // Clamps (and rounds with wholeNumbers); raises onValueChanged when it changes, unless `notify` is false.
    void SetValue(float v, bool notify = true);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool OnMove(MoveDirection direction) override;

protected:
    void Start() override { UpdateVisuals(); }

private:
    void SetFromPointer(Vec2 screenPoint);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace engine
