// The frame rate, the version label and snapping to the grid.
#include "game/presentation/ui/SceneGlue.h"

#include "engine/core/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/ITextLabel.h"
#include "game/map/GridMap.h"

namespace game {

// Applies one-time scene settings: a target frame rate, a version text and the positions of a
// grid's hand-placed children. All of it runs from Awake or Start and none of it is repeated
// later.
void LoackFpsController::Awake() {
    world().time().targetFrameRate = 60;
}

void VersionText::Start() {
    const engine::Application* app = world().Service<engine::Application>();
    // Without an application service the label is emptied and does not keep its earlier text.
    if (auto* label = GetComponent<ITextLabel>()) label->SetText(app ? app->version() : "");
}

void SnapChildrenToGrid::Read(engine::FieldReader& r) {
    r.Field("grid", grid);
}

void SnapChildrenToGrid::Awake() {
    if (!grid) return;
    for (const auto& child : gameObject().children()) {
        engine::Transform& t = child->transform();
        const engine::Vec3 at = t.position();
        const engine::Vec3 c = grid->GetCellCenter(grid->WorldToCell(at));
        // The two z values are added: a cell centre at 1 and a child at 0.5 give 1.5.
        t.SetPosition({c.x, c.y, c.z + at.z});
    }
}

ENGINE_COMPONENT(LoackFpsController);
ENGINE_COMPONENT(VersionText);
ENGINE_COMPONENT(SnapChildrenToGrid);

}  // namespace game
