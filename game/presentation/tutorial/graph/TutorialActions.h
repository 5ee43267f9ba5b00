// Tutorial actions, run when a node's dialog trigger fires: the base (active from Activate to Deactivate)
// and the camera's focus on a point of the board and its end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CameraAnimController;

class Tutorial_Action : public engine::Component {
public:
    bool isActive = false;

    void Activate();
    void Deactivate();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
};

// Glides the board camera to the point and size.
class Tutorial_FocusCamera : public Tutorial_Action {
public:
    engine::Ref<CameraAnimController> cam;
    engine::Vec3 targetPosition;
    float targetSize = 5;
    float smoothTime = 0.5f;

    void Read(engine::FieldReader& r) override;
    void OnActivate() override;
};

// Ends the focus: the camera snaps onto its target on the next frame.
class Tutorial_EndCameraFocus : public Tutorial_Action {
public:
    engine::Ref<CameraAnimController> cam;

    void Read(engine::FieldReader& r) override;
    void OnActivate() override;
};

}  // namespace game
