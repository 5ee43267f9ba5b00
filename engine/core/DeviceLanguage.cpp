// Reading the device language from the process locale.
#include "engine/core/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {

// Stops at the first separator: "pt-BR" gives "pt", and the list "de:en" gives "de". Any other
// non-letter before that rejects the whole name.
std::string EnvironmentDeviceLanguage::CodeOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-' || c == ':') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3) return "";  // "C", "POSIX" and the like
    return code;
}

// A variable without a usable language is passed over, not taken as the answer: LC_ALL=C with
// LANG=ru_RU.UTF-8 still gives "ru".
std::string EnvironmentDeviceLanguage::LanguageCode() const {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        if (std::string code = CodeOfLocale(value); !code.empty()) return code;
    }
    return "";
}

}  // namespace engine
