// CanvasGroup: fades and switches off input for a UI subtree. Alpha multiplies down the tree; a group that is
// not interactable disables the widgets below it; a group that does not block raycasts lets the pointer
// through everything below it to what lies underneath.
//   {"type": "CanvasGroup", "alpha": 0.3, "interactable": false, "blocksRaycasts": true}
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Read(FieldReader& r) override;
};

// What the groups on an object and its parents allow.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
