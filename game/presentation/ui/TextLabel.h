// The UI text of its object as a localized label sees it: put it beside a Text and a
// StaticLocalizedTextCollector, and the label shows its key's text in the player's language.
//   "components": [{"type": "Text"}, {"type": "TextLabel"}, {"type": "StaticLocalizedTextCollector",
//   "lc_name": "Shop_Leave"}]
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/ITextLabel.h"

namespace game {

class TextLabel : public engine::Component, public ITextLabel {
public:
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    // The first font asset of that family, when the content has one.
    void SetFont(const std::string& font) override;

private:
    engine::Text* Text() const { return GetComponent<engine::Text>(); }
};

}  // namespace game
