// The help popup.
#include "game/presentation/windows/LevelHelpWindowController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/board/hub/MainGameLevelMapController.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/run/progression/ProgressionBuses.h"

namespace game {

// Shows a localized help text in a popup, asked for through the static calls or the HelpMessage
// event. Both routes go through Instance, the popup that woke last, and end in PrintMessage. The
// popup closes on request, when the level ends or when the text is empty.
void LevelHelpWindowController::Read(engine::FieldReader& r) {
    r.Field("window", window);
    r.Field("text", text);
}

void LevelHelpWindowController::Awake() {
    Instance = this;
    ProgressionBuses::HelpMessage.Add(*this, [this](const std::string& id) {
        // Every living popup hears the event, but only the current one answers.
        if (Instance == this) PrintMessage(id);
    });
}

void LevelHelpWindowController::Start() {
    if (MainGameLevelMapController* main = MainGameLevelMapController::Instance)
        main->onLevelOver.Add(*this, [this] { CloseWindow(); });
    CloseWindow();
}

void LevelHelpWindowController::OnDestroy() {
    // An older popup destroyed after a newer one woke must not clear the newer one's registration.
    if (Instance == this) Instance = nullptr;
}

void LevelHelpWindowController::ShowMessage(const std::string& id) {
    if (Instance) Instance->PrintMessage(id);
}

void LevelHelpWindowController::CloseMessage() {
    if (Instance) Instance->CloseWindow();
}

void LevelHelpWindowController::PrintMessage(const std::string& id) {
    if (window) window->SetActive(true);
    const std::string message = MainLocalizationController::GetString(id);
    if (text) text->SetText(message);
    // The check is on the localized text, not on the id.
    if (message.empty()) CloseWindow();
}

void LevelHelpWindowController::CloseWindow() {
    if (window) window->SetActive(false);
}

ENGINE_COMPONENT(LevelHelpWindowController);

}  // namespace game
