// Selectable state and its colour tint.
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Turns the pointer and selection flags set by the header's event handlers into one tint on the
// target graphic, chosen afresh in LateUpdate. Derived widgets call ReadSelectable from their own
// Read to load these shared fields.
void Selectable::ReadSelectable(FieldReader& r) {
    r.Field("interactable", interactable);
    r.Field("targetGraphic", targetGraphic);
    r.Field("normalColor", normalColor);
    r.Field("highlightedColor", highlightedColor);
    r.Field("pressedColor", pressedColor);
    r.Field("selectedColor", selectedColor);
    r.Field("disabledColor", disabledColor);
}

void Selectable::Read(FieldReader& r) {
    ReadSelectable(r);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupStateOf(gameObject()).interactable;
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
    if (!g) return;
    // The order of the tests is the priority: a widget both hovered and pressed shows
    // pressedColor, and disabledColor beats every other state.
    if (!IsInteractable())
        g->stateTint = disabledColor;
    else if (pressed_)
        g->stateTint = pressedColor;
    else if (hovered_)
        g->stateTint = highlightedColor;
    else if (selected_)
        g->stateTint = selectedColor;
    else
        g->stateTint = normalColor;
}

// Without this, a widget disabled while pressed would come back with the pressed tint. The
// selected flag is kept.
void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
}

}  // namespace engine
