// Selectable: the base of widgets the pointer works (buttons, toggles, sliders, dropdowns). It shows its
// state by tinting its target graphic (normal, highlighted under the pointer, pressed, selected, disabled),
// and is interactable only while it and every canvas group above it allow it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the first graphic on the object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Read(FieldReader& r) override;
    bool IsInteractable() const;
    bool isSelected() const { return selected_; }
    bool isHovered() const { return hovered_; }

    void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(const PointerEventData&) override { hovered_ = pressed_ = false; }
    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

protected:
    void ReadSelectable(FieldReader& r);
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool hovered_ = false, pressed_ = false, selected_ = false;
};

}  // namespace engine
