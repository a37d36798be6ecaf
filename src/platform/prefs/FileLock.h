#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An exclusive advisory lock on a file (created when missing), held until this object goes. The system
// drops it when the process ends, a crash or a kill included, so a stale lock never blocks a new start.
class FileLock {
public:
    // Tries once and never waits.
    explicit FileLock(std::filesystem::path path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Another process (or another lock in this one) holds the file.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // What failed, when the lock is not held.
    const std::string& Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string error_;
};

}  // namespace engine
