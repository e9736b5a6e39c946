#pragma once

#include <string>

namespace platform {

// Refuses a second running copy. The lock belongs to the process: the system
// releases it when the process ends, however it ends, so a crashed copy never
// blocks a new start.
class InstanceGuard {
public:
    explicit InstanceGuard(const std::string &name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    // False when another copy holds the lock, or the lock could not be set up.
    bool acquired() const { return acquired_; }

    // Where the lock lives (empty on Windows, where it is a named mutex).
    const std::string &lockPath() const { return path_; }

private:
    bool acquired_ = false;
    std::string path_;
#ifdef _WIN32
    void *handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace platform
