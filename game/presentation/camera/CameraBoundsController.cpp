// Clamping the camera into its bounds.
#include "game/presentation/camera/CameraBoundsController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/presentation/camera/CameraBounds2D.h"

namespace game {

// Answers where the camera may be without moving it: one query clamps a proposed position, the
// other tests it, both against the limits held by the bounds component. Start finds that component
// and has it calculate its limits. With no bounds, positions pass unchanged.
void CameraBoundsController::Read(engine::FieldReader& r) {
    r.Field("CameraBounds2D", CameraBounds2D);
}

void CameraBoundsController::Start() {
    // The namespace prefix is needed because the member of the same name hides the class here.
    if (!CameraBounds2D) CameraBounds2D = world().FindObjectOfType<game::CameraBounds2D>(true);
    if (CameraBounds2D) CameraBounds2D->Initialize(GetComponent<engine::Camera>());
}

namespace {
// The limit packs a range, x lowest and y highest, for either axis: with {0, 22}, 25 becomes 22.
float ClampInto(float v, engine::Vec2 limit) {
    if (v < limit.x) return limit.x;
    if (v > limit.y) return limit.y;
    return v;
}
}  // namespace

engine::Vec3 CameraBoundsController::GetCamPosition(engine::Vec3 position) const {
    if (!CameraBounds2D) return position;
    return {ClampInto(position.x, CameraBounds2D->maxXlimit),
            ClampInto(position.y, CameraBounds2D->maxYlimit), position.z};
}

bool CameraBoundsController::IsInBounds(engine::Vec3 position) const {
    if (!CameraBounds2D) return true;
    const engine::Vec2 x = CameraBounds2D->maxXlimit, y = CameraBounds2D->maxYlimit;
    // Both ends are inclusive, so a position clamped onto an edge counts as inside.
    return position.x >= x.x && position.x <= x.y && position.y >= y.x && position.y <= y.y;
}

ENGINE_COMPONENT(CameraBoundsController);

}  // namespace game
