// Buttons.
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    // Checked at the moment of the click, so a disabled button ignores it without raising
    // anything.
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

ENGINE_COMPONENT(Button);

}  // namespace engine
