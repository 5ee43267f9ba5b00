// Toggles.
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Holds an on/off value that clicks and submits flip through SetIsOn, and shows or hides the
// graphic's object to match.
void Toggle::Read(FieldReader& r) {
    ReadSelectable(r);
    r.Field("isOn", isOn_);
    r.Field("graphic", graphic);
}

void Toggle::Start() {
    if (graphic) graphic->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
    // Done before the equality test, so setting an unchanged value still brings the graphic back
    // in step.
    if (graphic) graphic->SetActive(on);
    if (on == isOn_) return;
    isOn_ = on;
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

ENGINE_COMPONENT(Toggle);

}  // namespace engine
