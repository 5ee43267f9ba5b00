// LocalizationFileReader: reads and writes the language tables, content/lang/<name>.json:
//     {"localizationText": [{"id": "Menu_Play", "text": "Play"}, ...]}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/localization/LocalizedString.h"

namespace engine {
class Content;
}

namespace game {

// The root of a table file. An entry whose "text" is null has no text (a lookup treats it as missing).
struct Lc_WriteData {
    struct Entry {
        std::string id;
        std::optional<std::string> text;
    };
    std::vector<Entry> localizationText;

    Lc_WriteData() = default;
    explicit Lc_WriteData(const std::vector<LocalizedString>& strings);
};

class LocalizationFileReader {
public:
    // Reads content/lang/<filename>.json. False when it is absent, not JSON or has no "localizationText"
    // array; a malformed file is also logged. Entries that are not an object with a string "id" are skipped,
    // and `problems` (when given) names each.
    static bool TryReadLocalizationFile(const engine::Content& content, const std::string& filename,
                                        Lc_WriteData& data, std::vector<std::string>* problems = nullptr);
    // Authoring step: writes the table as indented JSON to content/lang/<filename>.json, replacing any file.
    static bool TryWriteLocalizationFile(const engine::Content& content, const std::string& filename,
                                         const Lc_WriteData& data);
};

}  // namespace game
