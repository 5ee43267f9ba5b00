// GameServices_HelloText: the main menu's greeting: "Hi, <name>" while the player is signed in, else "Not
// logged in" with the sign-in button shown. It follows every sign-in result, the player's own included.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class GameServices_HelloText : public engine::Component, public ILocalizationCollectable {
public:
    engine::Ref<engine::Button> manualLoginButton;  // optional
    engine::Ref<engine::Text> text;                 // its own when not set

    void Read(engine::FieldReader& r) override;
    void OnEnableChanged(bool isEnabled);

    std::vector<LocalizedString> OnLocalizationCollection() const override;
    std::vector<std::string> GetLocalizationIDs() const override;
    bool SkipLocalization() const override { return false; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
