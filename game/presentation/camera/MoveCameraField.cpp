// An edge field's pan.
#include "game/presentation/camera/MoveCameraField.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/presentation/camera/UICameraMovementController.h"

namespace game {

void MoveCameraField::Read(engine::FieldReader& r) {
    r.Field("direction", direction);
    r.Field("speed", speed);
}

// The pan needs both the pointer over the field and a controller, which UICameraMovementController
// hands over through SetUp when it starts.
void MoveCameraField::Update() {
    if (!isActivated || !m_Controller) return;
    m_Controller->MoveCamera(direction * speed);
    // Asked for only while the pan is running, so an idle field requests no frames.
    world().RequestFrame();
}

ENGINE_COMPONENT(MoveCameraField);

}  // namespace game
