// The board's border: the default one at start, swaps and darkness.
#include "game/presentation/ui/BackgroundBorderController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/run/progression/ProgressionBuses.h"

namespace game {

// Keeps one border object under the scene's controller and swaps it on request. Requests arrive at
// the static SetNewBorder, directly or through the NewBorder bus, and pass to the registered
// instance, whose ShowBorder destroys the old object and creates the next as a child.
// border_prefab records what is shown, and both the default at start and the check for a repeated
// border rely on it.
void BackgroundBorderController::Read(engine::FieldReader& r) {
    r.Field("border_prefab", border_prefab);
    r.Field("default_prefab", default_prefab);
}

void BackgroundBorderController::Awake() {
    if (instance && instance != this) {
        world().Destroy(this);
        return;
    }
    instance = this;
    ProgressionBuses::NewBorder.Add(*this, [](engine::TemplateRef border) { SetNewBorder(border); });
}

void BackgroundBorderController::Start() {
    // A border set through the bus before Start wins over the default.
    if (instance == this && default_prefab && !border_prefab) ShowBorder(default_prefab);
}

void BackgroundBorderController::OnDestroy() {
    // A duplicate that goes away must leave the first controller registered.
    if (instance == this) instance = nullptr;
}

void BackgroundBorderController::SetNewBorder(engine::TemplateRef border) {
    if (!instance || border == instance->border_prefab) return;
    instance->ShowBorder(border);
}

// An empty `border` only removes the current one and leaves curentBorder null.
void BackgroundBorderController::ShowBorder(engine::TemplateRef border) {
    if (curentBorder) world().Destroy(curentBorder.Get());
    border_prefab = border;
    curentBorder = border ? world().Instantiate(*border, &gameObject()) : nullptr;
}

void BackgroundBorderController::TrySetDarkBackgorund(bool isDark) {
    if (!curentBorder) return;
    if (auto* border = curentBorder->GetComponent<BackgroundBorderObject>()) border->EnableDark(isDark);
}

void BackgroundBorderObject::Read(engine::FieldReader& r) {
    r.Field("darkness", darkness);
}

ENGINE_COMPONENT(BackgroundBorderController);
ENGINE_COMPONENT(BackgroundBorderObject);

}  // namespace game
