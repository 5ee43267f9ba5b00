// The on-screen developer log.
#include "game/tools/diagnostics/DebugWindowLog.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Routes static Log calls to the text of one registered component, which Awake sets and OnDestroy
// clears.
void DebugWindowLog::Read(engine::FieldReader& r) { r.Field("windowText", windowText); }

void DebugWindowLog::Awake() {
    instance = this;
    if (!windowText) windowText = GetComponent<engine::Text>();
}

void DebugWindowLog::OnDestroy() {
    // Only the registered log clears the pointer, so destroying an older log leaves a newer one in
    // use.
    if (instance == this) instance = nullptr;
}

void DebugWindowLog::Log(const std::string& message) {
    engine::Text* text = instance ? instance->windowText.Get() : nullptr;
    if (!text) return;
    // Either an inactive object or a disabled component hides the text, so both are switched on.
    if (!text->isActiveAndEnabled()) {
        text->gameObject().SetActive(true);
        text->SetEnabled(true);
    }
    text->SetText(text->text() + message + "\n");
}

ENGINE_COMPONENT(DebugWindowLog);

}  // namespace game
