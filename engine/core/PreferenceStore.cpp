// The preference store's file handling: load, atomic save, and moving an unreadable file aside.
#include "engine/core/PreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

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

std::string PreferenceStore::Encode(const Values& values) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) j[k] = v;
    return j.dump(1);
}

std::optional<PreferenceStore::Values> PreferenceStore::Decode(const std::string& text, std::string& why) {
    ContentProblems problems;
    const std::optional<Json> j = ParseJson(text, "", problems);
    if (!j) {
        why = problems.items().front().message;
        return std::nullopt;
    }
    why = "it holds something else than string values";
    if (!j->is_object()) return std::nullopt;
    Values values;
    for (auto it = j->begin(); it != j->end(); ++it) {
        if (!it.value().is_string()) return std::nullopt;
        values[it.key()] = it.value().get<std::string>();
    }
    return values;
}

namespace {
// Renames without replacing anything at the destination; false with errno set (EEXIST when it exists).
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: check first (one copy of the game owns the folder, see
    // DataFolderLock).
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// The temporary file a save of this process writes before renaming it over the store file.
fs::path TemporaryPath(const fs::path& path, pid_t pid) {
    fs::path tmp = path;
    tmp += ".tmp-" + std::to_string(pid);
    return tmp;
}

// Removes the temporary files that saves of processes now gone left behind (a crash between the write and
// the rename); those of running processes stay.
void RemoveStaleTemporaryFiles(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    for (auto it = fs::directory_iterator(path.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ec)) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) fs::remove(it->path(), ec);
    }
}
}  // namespace

void PreferenceStore::LoadFromDisk() {
    RemoveStaleTemporaryFiles(path_);
    for (;;) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path_, ec))) return;
        std::string why = "it is not a regular file that can be read";
        if (const std::optional<std::string> text = ReadFileText(path_)) {
            if (std::optional<Values> values = Decode(*text, why)) {
                values_ = std::move(*values);
                return;
            }
        }
        values_.clear();
        // Keep the unreadable file for a person to look at; the next save starts a fresh one. A name already
        // taken (an earlier file kept aside in the same second) gets a counter: no kept file is replaced.
        const std::string stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count());
        fs::path aside;
        int error = 0;
        for (int n = 1; n <= 1000; ++n) {
            aside = path_;
            aside += ".unreadable-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
            error = RenameNoReplace(path_, aside) ? 0 : errno;
            if (error != EEXIST) break;
        }
        if (!error) {
            movedAside_ = aside;
            Log::Error("Preference store " + path_.string() + " cannot be read (" + why + "); it was moved to " +
                       aside.string());
            return;
        }
        Log::Error("Preference store " + path_.string() + " cannot be read (" + why +
                   ") and cannot be moved aside: " + ErrnoText(error));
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
    const std::string text = Encode(values_);
    // A name of this process's own: two processes saving at once never write into one temporary file.
    const fs::path tmp = TemporaryPath(path_, ::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Error("Preference store: cannot write " + tmp.string() + ": " + ErrnoText(errno));
        return false;
    }
    // A failed write leaves no partial file behind; the store file keeps its previous values.
    auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(tmp.c_str());
        Log::Error("Preference store: " + what + " " + tmp.string() + ": " + ErrnoText(error));
        return false;
    };
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("write failed for", n < 0 ? errno : EIO);
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("sync failed for", errno);
    ::close(fd);
    if (beforeRenameHook && !beforeRenameHook()) return false;
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        Log::Error("Preference store: cannot replace " + path_.string() + ": " + ErrnoText(error));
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
