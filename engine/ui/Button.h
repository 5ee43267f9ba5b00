// Button: raises onClick when it is clicked (pressed and released on it) or submitted while selected, while
// interactable.
//   {"type": "Button"}   (with an Image on the same object as its target graphic)
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;
};

}  // namespace engine
