// LocalizationData: one language the game offers (a data asset under content/assets/languages/).
#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace game {

class LocalizationData : public engine::DataAsset {
public:
    std::string lc_LanguageDisplayName;  // shown in the language list, in the language itself
    std::string lc_fileName;             // the table: content/lang/<lc_fileName>.json
    bool usesCustomFont = false;
    std::string customFont;  // the font family for this language's text, when usesCustomFont
    std::string language;    // the device-language code that selects it ("en", "ru")

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    // The table's path under the content folder.
    std::string TablePath() const { return "lang/" + lc_fileName + ".json"; }
};

}  // namespace game
