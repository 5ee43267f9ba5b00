// The single-tap mode's toggle.
#include "game/presentation/touch/QuickUseToggle.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/meta/statistics/MobileStatisticsController.h"

namespace game {

// Ties a UI toggle to the single-tap switch in the statistics controller, reading it once at start
// and writing each later change back.
void QuickUseToggle::Read(engine::FieldReader& r) {
    r.Field("toggle", toggle);
}

void QuickUseToggle::Start() {
    if (!toggle) toggle = GetComponent<engine::Toggle>();
    stats = MobileStatisticsController::Instance;
    if (!toggle) return;
    // The stored value is applied before the listener is added, so showing it cannot write it
    // back.
    if (stats) toggle->SetIsOn(stats->IsSingleTapMode(), false);
    toggle->onValueChanged.Add(*this, [this](bool on) { SetQuickUse(on); });
}

void QuickUseToggle::SetQuickUse(bool value) {
    if (stats) stats->SetSingleTapMode(value);
}

ENGINE_COMPONENT(QuickUseToggle);

}  // namespace game
