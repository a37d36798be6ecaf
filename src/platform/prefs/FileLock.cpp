#include "platform/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::FileLock(std::filesystem::path path) : path_(std::move(path)) {
    // Read-only is enough to lock, and opens a lock file left by another user. Close-on-exec: a program
    // the game starts must not keep the folder locked after the game is gone.
    int fd = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot open the lock file " + path_.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        heldElsewhere_ = failure == EWOULDBLOCK;
        error_ = heldElsewhere_ ? path_.string() + " is locked by another process"
                                : "cannot lock " + path_.string() + ": " + std::strerror(failure);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing drops the lock; the file stays, so no other process races to recreate it
    }
}

}  // namespace engine
