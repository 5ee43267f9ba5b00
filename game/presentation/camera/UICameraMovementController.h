// Edge panning: HUD fields along the screen's edges that pan the map camera while the pointer rests on them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CameraController;
class MoveCameraField;

class UICameraMovementController : public engine::Component {
public:
    std::vector<engine::Ref<MoveCameraField>> fields;  // the fields among its children
    float speed = 1;
    engine::Ref<CameraController> Camera;  // the mover of the board hub's camera

    void Read(engine::FieldReader& r) override;

    void MoveCamera(engine::Vec3 direction);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
