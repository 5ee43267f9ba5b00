// StaticLocalizedTextCollector: a label with a fixed text key. It shows the key's text when it starts and
// again whenever the language changes; put it beside the label's text component (an ITextLabel).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/foundation/localization/ILocalizationCollectable.h"

namespace game {

class ITextLabel;

class StaticLocalizedTextCollector : public engine::Component, public ILocalizationCollectable {
public:
    std::string lc_name;  // the text key (designer data)

    void Read(engine::FieldReader& r) override;
    // Shows the key's text in the current language (and its font, when it has one).
    void Reload();
    // Authoring step: the key with the label's current text.
    LocalizedString GetLocalizedString() const;

    std::vector<LocalizedString> OnLocalizationCollection() const override { return {GetLocalizedString()}; }
    std::vector<std::string> GetLocalizationIDs() const override { return {lc_name}; }
    bool SkipLocalization() const override { return lc_name.empty(); }

protected:
    void Start() override { Reload(); }

private:
    ITextLabel* Label() const;
};

}  // namespace game
