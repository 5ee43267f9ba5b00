// The main menu's greeting.
#include "game/meta/leaderboards/GameServices_HelloText.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/localization/MainLocalizationController.h"
#include "game/meta/services/GameServicesController.h"

namespace game {

namespace {
// Shows the greeting for the current sign-in state. Awake subscribes to sign-in results, Start
// wires the button and draws the state found at that moment, and both paths end in
// OnEnableChanged. These two keys select the text and also label the default strings handed to
// localization.
constexpr const char* kSignedIn = "GameServices_Hello_text_Success";
constexpr const char* kSignedOut = "GameServices_Hello_text_Fail";
}  // namespace

void GameServices_HelloText::Read(engine::FieldReader& r) {
    r.Field("manualLoginButton", manualLoginButton);
    r.Field("text", text);
}

void GameServices_HelloText::Awake() {
    if (!text) text = GetComponent<engine::Text>();
    GameServicesController::GameServicesEnabledEvent.Add(*this, [this](bool on) { OnEnableChanged(on); });
}

void GameServices_HelloText::Start() {
    if (manualLoginButton)
        manualLoginButton->onClick.Add(*this, [] {
            // The controller is looked up at each click, so a click while there is none does
            // nothing.
            if (GameServicesController* services = GameServicesController::Instance) services->Request_ManualLogIn();
        });
    // A sign-in that finished before this component subscribed raises no event for it, so the
    // state is read directly.
    OnEnableChanged(GameServicesController::SignedInClient() != nullptr);
}

void GameServices_HelloText::OnEnableChanged(bool isEnabled) {
    // A true flag alone is not enough: the name comes from the client, so without one the
    // signed-out text and the button are shown.
    engine::GameServicesClient* client = isEnabled ? GameServicesController::SignedInClient() : nullptr;
    if (text)
        text->SetText(client ? MainLocalizationController::GetString(kSignedIn) + client->DisplayName()
                             : MainLocalizationController::GetString(kSignedOut));
    if (manualLoginButton) manualLoginButton->gameObject().SetActive(!client);
}

std::vector<LocalizedString> GameServices_HelloText::OnLocalizationCollection() const {
    // The trailing space belongs to the text, since the name is appended directly: "Hi, " and
    // "Ann" give "Hi, Ann".
    return {{kSignedIn, "Hi, "}, {kSignedOut, "Not logged in"}};
}

std::vector<std::string> GameServices_HelloText::GetLocalizationIDs() const { return {kSignedIn, kSignedOut}; }

ENGINE_COMPONENT(GameServices_HelloText);

}  // namespace game
