// The map camera's mover: every pan goes through here. A step is scaled by the fixed physics step (and, with
// `useCamSize`, by the zoom, so that a zoomed-out camera pans faster) and clamped into the camera's bounds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class CameraBoundsController;
class InputListener;

class CameraController : public engine::Component {
public:
    engine::Ref<InputListener> input;  // not read
    float speed = 1;
    engine::Ref<engine::Camera> cam;                                   // own object's
    engine::Ref<game::CameraBoundsController> cameraBoundsController;  // own object's
    bool useCamSize = false;

    void Read(engine::FieldReader& r) override;

    // Moves by `tr` x speed x fixed step (x size / 10 with `useCamSize`), clamped into the bounds; ignored
    // while the mover is not active and enabled, or when the bounds are inverted.
    void Move(engine::Vec3 tr);
    // Places the camera at the position clamped into the bounds, under the same conditions.
    void SetPos(engine::Vec3 pos);

protected:
    void Awake() override;
};

}  // namespace game
