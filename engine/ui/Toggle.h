// Toggle: an on/off switch; a click flips it. Its `graphic` (a check mark) is shown while it is on.
//   {"type": "Toggle", "isOn": true, "graphic": "Check"}
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<GameObject> graphic;
    Event<bool> onValueChanged;

    void Read(FieldReader& r) override;
    bool isOn() const { return isOn_; }
    // Sets the value; raises onValueChanged when it changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Start() override;

private:
    bool isOn_ = true;
};

}  // namespace engine
