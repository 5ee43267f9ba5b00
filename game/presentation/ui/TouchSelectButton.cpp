// The touch-select button.
#include "game/presentation/ui/TouchSelectButton.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Turns pointer clicks into select, click or clear events around one static selection shared by
// the buttons. A new selection first lets the previous button go through DeselectCurrent, which
// also serves clearing and disabling.
void TouchSelectButton::Read(engine::FieldReader& r) {
    ReadButton(r);
}

void TouchSelectButton::ReadButton(engine::FieldReader& r) {
    r.Field("clearOnClick", clearOnClick);
    r.Field("target", target);
    r.Field("normalSprite", normalSprite);
    r.Field("selectedlSprite", selectedlSprite);
}

void TouchSelectButton::Awake() {
    if (!target) target = GetComponent<engine::Image>();
}

void TouchSelectButton::DeselectCurrent() {
    TouchSelectButton* previous = TouchSelected.Get();
    // Reset before the event, so OnDeSelect handlers already find nothing selected.
    TouchSelected.Reset();
    if (!previous) return;
    previous->SetSprite(false);
    previous->OnDeSelect.Invoke();
}

void TouchSelectButton::OnPointerClick(const engine::PointerEventData&) {
    if (clearOnClick) {
        DeselectCurrent();
        SelectedChanged.Invoke(nullptr);
        return;
    }
    if (IsSelected()) {
        OnClick.Invoke();
        ButtonClicked.Invoke(this);
        SetSprite(false);
        return;
    }
    DeselectCurrent();
    // Set before the events, so handlers that ask IsSelected get true. The previous button's
    // OnDeSelect has run by then, and the sprite changes last.
    TouchSelected = this;
    OnSelect.Invoke();
    SelectedChanged.Invoke(this);
    SetSprite(true);
}

void TouchSelectButton::SetSprite(bool isSelect) {
    engine::Sprite* sprite = isSelect ? selectedlSprite.Get() : normalSprite.Get();
    if (target && sprite) target->sprite.Set(sprite);
}

void TouchSelectButton::OnDisable() {
    if (IsSelected()) DeselectCurrent();
}

ENGINE_COMPONENT(TouchSelectButton);

}  // namespace game
