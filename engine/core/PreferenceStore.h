// The preference store: string keys and string values kept in one file of the user's data folder.
// Save writes a temporary file of this process's own ("<file>.tmp-<pid>"), syncs it and renames it over the
// old file, so a crash during a write never loses the previous values and two processes never mix their
// writes; a failed write removes its temporary file and logs why. A store file that cannot be read (not a
// regular file, not JSON, not string values) is moved aside and reported, never overwritten, and no file
// kept aside earlier is ever replaced. One copy of the game at a time uses a folder: see DataFolderLock.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class PreferenceStore {
public:
    // The store file lives in `folder` (created when missing).
    explicit PreferenceStore(std::filesystem::path folder, std::string fileName = "preferences.json");

    // The user's data folder for the game: $XDG_DATA_HOME/undergrid, else ~/.local/share/undergrid.
    static std::filesystem::path DefaultFolder();

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the values to disk atomically; false (with an error logged) when the write failed.
    bool Save();

    // The store file's text: one JSON object of string values. Decode gives nothing, and the reason, for any
    // other text.
    using Values = std::map<std::string, std::string>;
    static std::string Encode(const Values& values);
    static std::optional<Values> Decode(const std::string& text, std::string& why);

    const std::filesystem::path& filePath() const { return path_; }
    // Where an unreadable file was moved at load, if it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // Test hook: called before the rename of a flush; returning false abandons the write there, as a crash would.
    std::function<bool()> beforeRenameHook;

private:
    void LoadFromDisk();

    std::filesystem::path folder_;
    std::filesystem::path path_;
    Values values_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
