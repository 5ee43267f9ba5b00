// Edge panning's controller.
#include "game/presentation/camera/UICameraMovementController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/MoveCameraField.h"

namespace game {

void UICameraMovementController::Read(engine::FieldReader& r) {
    r.Field("speed", speed);
}

// The list is built here so that it is complete when Start hands this controller to each field.
// Clearing it first keeps repeated entries out.
void UICameraMovementController::Awake() {
    fields.clear();
    for (MoveCameraField* field : gameObject().GetComponentsInChildren<MoveCameraField>(true))
        fields.emplace_back(field);
}

void UICameraMovementController::Start() {
    // Without a hub or its camera, Camera stays unset and MoveCamera does nothing.
    if (const MainGameLevelMapController* main = MainGameLevelMapController::Instance; main && main->cam)
        Camera = main->cam->GetComponentInChildren<CameraController>(true);
    for (const auto& field : fields)
        if (field) field->SetUp(this);
}

void UICameraMovementController::MoveCamera(engine::Vec3 direction) {
    // The speeds multiply: a field at speed 2 under a controller at speed 3 asks the mover for 6
    // times the direction, before the mover applies its own speed and fixed step.
    if (Camera) Camera->Move(direction * speed);
}

ENGINE_COMPONENT(UICameraMovementController);

}  // namespace game
