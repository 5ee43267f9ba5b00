// Moving the map camera inside its bounds.
#include "game/presentation/camera/CameraController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/InputListener.h"
#include "game/presentation/camera/CameraBoundsController.h"

namespace game {

void CameraController::Read(engine::FieldReader& r) {
    r.Field("input", input);
    r.Field("speed", speed);
    r.Field("useCamSize", useCamSize);
}

// Both references come from the camera's own object and either may be missing: without the camera
// a step isn't scaled by zoom, without the bounds controller SetPos places the position unclamped.
void CameraController::Awake() {
    cam = GetComponent<engine::Camera>();
    cameraBoundsController = GetComponent<CameraBoundsController>();
}

void CameraController::Move(engine::Vec3 tr) {
    if (!isActiveAndEnabled()) return;
    float factor = speed * time().fixedDeltaTime;
    // The size is measured against 10: a camera at size 20 pans twice as far per step, one at size
    // 5 half as far.
    if (useCamSize && cam) factor *= cam->orthographicSize / 10;
    // The step ends in SetPos, so a pan obeys the same limits as a direct placement.
    SetPos(transform().position() + tr * factor);
}

void CameraController::SetPos(engine::Vec3 pos) {
    if (!isActiveAndEnabled()) return;
    if (cameraBoundsController) {
        pos = cameraBoundsController->GetCamPosition(pos);
        // The position has just been clamped, so this test fails only when no position can satisfy
        // the limits; the camera then stays where it is.
        if (!cameraBoundsController->IsInBounds(pos)) return;  // inverted limits
    }
    transform().SetPosition(pos);
}

ENGINE_COMPONENT(CameraController);

}  // namespace game
