// The language asset.
#include "game/foundation/localization/LocalizationData.h"

namespace game {

void LocalizationData::Read(engine::FieldReader& r) {
    r.Required("lc_LanguageDisplayName", lc_LanguageDisplayName);
    r.Required("lc_fileName", lc_fileName);
    r.Field("usesCustomFont", usesCustomFont);
    r.Field("customFont", customFont);
    r.Required("language", language);
}

void LocalizationData::Validate(engine::ContentProblems& problems) const {
    // An empty name would make TablePath() give "lang/.json". Whether a named table can be read is
    // checked by CheckLocalizationContent.
    if (lc_fileName.empty()) Problem(problems, "lc_fileName", "names no table");
    // A font named without the flag is accepted, since HasCustomFont() looks at the flag first.
    if (usesCustomFont && customFont.empty())
        Problem(problems, "customFont", "usesCustomFont is set but no font is named");
}

ENGINE_ASSET(LocalizationData);

}  // namespace game
