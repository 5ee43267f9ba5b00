// The data folder's lock: flock on "<folder>/undergrid.lock", held while the object lives.
#include "engine/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

DataFolderLock::DataFolderLock(const fs::path& folder) : file_(folder / "undergrid.lock") {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Close-on-exec: a program the game starts never inherits the lock.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        error_ = std::error_code(errno, std::generic_category()).message();
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            state_ = State::HeldByAnotherProcess;
        } else {
            error_ = std::error_code(error, std::generic_category()).message();
        }
        return;
    }
    state_ = State::Held;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
