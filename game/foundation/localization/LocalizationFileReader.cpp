// Reading and writing the language tables.
#include "game/foundation/localization/LocalizationFileReader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace game {

namespace fs = std::filesystem;

// Every entry made here has a text, even an empty one, so it is written as "" and not as null.
// Order and repeated ids are kept.
Lc_WriteData::Lc_WriteData(const std::vector<LocalizedString>& strings) {
    for (const LocalizedString& s : strings) localizationText.push_back({s.id, s.text});
}

bool LocalizationFileReader::TryReadLocalizationFile(const engine::Content& content,
                                                     const std::string& filename, Lc_WriteData& data,
                                                     std::vector<std::string>* problems) {
    const std::string path = "lang/" + filename + ".json";
    const std::optional<std::string> text = content.ReadText(path);
    // An absent file adds nothing to `problems`, which lets a caller tell it from a malformed one.
    if (!text) return false;
    auto report = [&](const std::string& problem) {
        if (problems) problems->push_back(problem);
    };
    engine::ContentProblems parseProblems;
    const std::optional<nlohmann::json> parsed = engine::ParseJson(*text, path, parseProblems);
    // The order of the tests matters: contains() is asked before operator[], which on a const json
    // object must not be given a missing key.
    if (!parsed || !parsed->is_object() || !parsed->contains("localizationText") ||
        !(*parsed)["localizationText"].is_array()) {
        const std::string problem =
            "the language table " + path + " is not JSON with a \"localizationText\" array" +
            (parsed ? std::string() : " (" + parseProblems.items().front().message + ")");
        engine::Log::Error(problem);
        report(problem);
        return false;
    }
    // The caller's data is replaced only once the root is accepted; after a false return it is
    // unchanged.
    data = {};
    const nlohmann::json& entries = (*parsed)["localizationText"];
    for (size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& e = entries[i];
        const std::string where = "localizationText[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string()) {
            report(where + ": an entry needs a string \"id\"");
            continue;
        }
        Lc_WriteData::Entry entry{e["id"].get<std::string>(), std::nullopt};
        // A missing or null text is allowed and leaves the entry without one. Another type, such
        // as a number, is reported, but the entry is still kept without text.
        if (e.contains("text") && e["text"].is_string())
            entry.text = e["text"].get<std::string>();
        else if (e.contains("text") && !e["text"].is_null())
            report(where + ": \"text\" must be a string");
        data.localizationText.push_back(std::move(entry));
    }
    return true;
}

bool LocalizationFileReader::TryWriteLocalizationFile(const engine::Content& content,
                                                      const std::string& filename, const Lc_WriteData& data) {
    // The name comes from a language asset: it stays a plain file name inside content/lang/.
    if (filename.empty() || filename.find_first_of("/\\") != std::string::npos || filename == "." ||
        filename == "..")
        return false;
    // Starts as an explicit array so that an empty table is written as [] and not as null, which
    // the reader would refuse.
    nlohmann::json entries = nlohmann::json::array();
    // Both branches are made json values because the conditional operator needs one common type.
    for (const auto& e : data.localizationText)
        entries.push_back(
            {{"id", e.id}, {"text", e.text ? nlohmann::json(*e.text) : nlohmann::json(nullptr)}});
    const nlohmann::json root = {{"localizationText", entries}};
    std::error_code ec;
    const fs::path path = content.root() / "lang" / (filename + ".json");
    fs::create_directories(path.parent_path(), ec);
    // The table is written beside its target and then renamed over it, so a failure while writing
    // leaves the existing table in place.
    fs::path temp = path;
    temp += ".tmp";
    {
        // The block closes the stream before the rename; Windows may refuse to rename a file that
        // is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << root.dump(2) << '\n';
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

}  // namespace game
