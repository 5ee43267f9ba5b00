// Keeping and restoring the board camera.
#include "game/run/bossrush/CameraSaveStateController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Copies the position and orthographic size of the camera found in Awake into a caller's record,
// and writes them back on Load.
void CameraSaveStateController::Awake() {
    Camera = GetComponent<engine::Camera>();
}

void CameraSaveStateController::Save(SaveData& record) const {
    // Without a camera the record keeps the values it came with.
    if (const engine::Camera* camera = Camera.Get()) {
        record.cameraPos = camera->transform().position();
        record.cameraSize = camera->orthographicSize;
    }
}

bool CameraSaveStateController::Load(const SaveData* record) {
    engine::Camera* camera = Camera.Get();
    // A missing camera also gives false, so place and zoom change together or not at all.
    if (!record || !camera) return false;
    camera->transform().SetPosition(record->cameraPos);
    camera->orthographicSize = record->cameraSize;
    return true;
}

ENGINE_COMPONENT(CameraSaveStateController);

}  // namespace game
