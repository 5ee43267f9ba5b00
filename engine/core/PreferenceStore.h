// The preference store: string keys and string values kept in one file of the user's data folder.
// Flush writes a temporary file, syncs it and renames it over the old file, so a crash during a write never
// loses the previous values. A file that cannot be read is moved aside and reported, never overwritten.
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

    const std::filesystem::path& filePath() const { return path_; }
    // Where an unreadable file was moved at load, if it was.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    // Test hook: called before the rename of a flush; returning false abandons the write there, as a crash would.
    std::function<bool()> beforeRenameHook;

private:
    void LoadFromDisk();

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::map<std::string, std::string> values_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
