// Tutorial actions.
#include "game/presentation/tutorial/graph/TutorialActions.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/tutorial/graph/CameraAnimController.h"

namespace game {

// Wraps each action in an isActive flag and a virtual hook, which the two camera actions override
// to start or cut short a glide. The flag changes before the hook runs, so an override already
// sees the new state.
void Tutorial_Action::Activate() {
    isActive = true;
    OnActivate();
}

void Tutorial_Action::Deactivate() {
    isActive = false;
    OnDeactivate();
}

void Tutorial_FocusCamera::Read(engine::FieldReader& r) {
    r.Required("cam", cam);
    r.Field("targetPosition", targetPosition);
    r.Field("targetSize", targetSize);
    r.Field("smoothTime", smoothTime);
}

void Tutorial_FocusCamera::OnActivate() {
    if (cam) cam->AddFocusAnimation(targetPosition, targetSize, smoothTime);
}

void Tutorial_EndCameraFocus::Read(engine::FieldReader& r) {
    r.Required("cam", cam);
}

// Only runs the glide's countdown out; the camera itself moves in the animation controller's next
// Update.
void Tutorial_EndCameraFocus::OnActivate() {
    if (cam) cam->EndAnimations();
}

ENGINE_COMPONENT(Tutorial_FocusCamera);
ENGINE_COMPONENT(Tutorial_EndCameraFocus);

}  // namespace game
