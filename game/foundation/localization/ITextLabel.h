// ITextLabel: a component that shows a text, as the localized labels see it. The UI's text components
// implement it (directly or through a small adapter), so StaticLocalizedTextCollector can fill them.
#pragma once

#include <string>

namespace game {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // A font family for the label's language.
    virtual void SetFont(const std::string& font) = 0;
};

}  // namespace game
