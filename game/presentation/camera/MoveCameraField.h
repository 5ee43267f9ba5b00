// One edge field of the HUD: while the pointer is over it, the camera pans along its direction each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class UICameraMovementController;

class MoveCameraField : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
public:
    engine::Ref<UICameraMovementController> m_Controller;
    engine::Vec3 direction;
    float speed = 1;
    bool isActivated = false;

    void Read(engine::FieldReader& r) override;

    void SetUp(UICameraMovementController* controller) { m_Controller = controller; }
    void OnPointerEnter(const engine::PointerEventData&) override { isActivated = true; }
    void OnPointerExit(const engine::PointerEventData&) override { isActivated = false; }

protected:
    void Update() override;
};

}  // namespace game
