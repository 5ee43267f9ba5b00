// Toggle: an on/off switch; a click, or a submit while selected, flips it. Its `graphic` (a check mark) is shown while it is on.
//   {"type": "Toggle", "isOn": true, "graphic": "Check"}
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Ref<GameObject> graphic;
    Event<bool> onValueChanged;

    void Read(FieldReader& r) override;
    bool isOn() const { return isOn_; }
    // Sets the value; raises onValueChanged when it changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override { OnPointerClick({}); }

protected:
    void Start() override;

private:
    bool isOn_ = true;
};

}  // namespace engine
