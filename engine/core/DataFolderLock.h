// The lock on a data folder: while a process holds it, no other process that asks for it gets it, so one copy
// of the game at a time writes the profile there. An advisory lock (flock) on the folder's lock file; the
// system releases it when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class State {
        Held,                  // this process holds the lock
        HeldByAnotherProcess,  // another process (another copy of the game) holds it
        Unavailable,           // the lock file cannot be made or locked; see error()
    };

    // Tries once, without waiting; the folder is created when missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace engine
