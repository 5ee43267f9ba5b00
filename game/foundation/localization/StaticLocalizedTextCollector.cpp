// Fixed-key labels.
#include "game/foundation/localization/StaticLocalizedTextCollector.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/ITextLabel.h"
#include "game/foundation/localization/MainLocalizationController.h"

namespace game {

void StaticLocalizedTextCollector::Read(engine::FieldReader& r) {
    r.Required("lc_name", lc_name);
}

// Looked up on each call and null when the object has no ITextLabel, so callers test it.
ITextLabel* StaticLocalizedTextCollector::Label() const {
    return gameObject().GetComponent<ITextLabel>();
}

void StaticLocalizedTextCollector::Reload() {
    // A label can start before the controller has chosen a language. It then keeps its text, and
    // the controller's first switch calls Reload() again.
    if (!MainLocalizationController::GetCurentData()) return;
    ITextLabel* label = Label();
    if (!label) return;
    label->SetText(MainLocalizationController::GetString(lc_name));
    std::string font;
    if (MainLocalizationController::HasCustomFont(font)) label->SetFont(font);
}

LocalizedString StaticLocalizedTextCollector::GetLocalizedString() const {
    ITextLabel* label = Label();
    // Without a label component the key is still returned, with an empty text.
    return LocalizedString(lc_name, label ? label->GetText() : std::string());
}

ENGINE_COMPONENT(StaticLocalizedTextCollector);

}  // namespace game
