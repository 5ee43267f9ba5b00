// The preference store's file handling: load, atomic save, and moving an unreadable file aside.
#include "engine/core/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

PreferenceStore::PreferenceStore(fs::path folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName) {
    LoadFromDisk();
}

fs::path PreferenceStore::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "undergrid";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/undergrid";
    return fs::current_path() / "undergrid-data";
}

namespace {
// Reads a store file of string values into `values`; false when it cannot be read or holds anything else.
bool ReadValues(const fs::path& path, std::map<std::string, std::string>& values) {
    auto text = ReadFileText(path);
    if (!text) return false;
    try {
        auto j = nlohmann::json::parse(*text);
        if (!j.is_object()) return false;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!it.value().is_string()) return false;
            values[it.key()] = it.value().get<std::string>();
        }
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}
}  // namespace

void PreferenceStore::LoadFromDisk() {
    for (;;) {
        std::error_code ec;
        if (!fs::exists(path_, ec)) return;
        if (ReadValues(path_, values_)) return;
        values_.clear();
        // Keep the unreadable file for a person to look at; the next save starts a fresh one.
        const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        fs::path aside = path_;
        aside += ".unreadable-" + std::to_string(stamp);
        fs::rename(path_, aside, ec);
        if (!ec) {
            movedAside_ = aside;
            Log::Error("Preference store " + path_.string() + " cannot be read; it was moved to " + aside.string());
            return;
        }
        Log::Error("Preference store " + path_.string() + " cannot be read and cannot be moved aside: " + ec.message());
        // Never overwrite it: saves go to a new file beside it, which an earlier run in the same state may
        // have written already; that one is read in its place (and kept aside in turn when unreadable).
        path_ += ".new";
    }
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void PreferenceStore::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }
void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Save() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    const std::string text = j.dump(1);
    fs::path tmp = path_;
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Preference store: cannot write " + tmp.string());
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            Log::Error("Preference store: write failed for " + tmp.string());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
        Log::Error("Preference store: sync failed for " + tmp.string());
        return false;
    }
    if (beforeRenameHook && !beforeRenameHook()) return false;
    fs::rename(tmp, path_, ec);
    if (ec) {
        Log::Error("Preference store: cannot replace " + path_.string() + ": " + ec.message());
        return false;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
