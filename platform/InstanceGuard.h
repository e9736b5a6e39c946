#pragma once

#include <memory>
#include <string>

namespace platform {

// Refuses a second running copy. The lock belongs to the process: the system
// releases it when the process ends, however it ends, so a crashed copy never
// blocks a new start.
class InstanceGuard {
public:
    enum class Outcome {
        Held,
        HeldByAnotherCopy,
        // No lock could be set up; whether another copy runs is unknown.
        Unavailable,
    };

    explicit InstanceGuard(const std::string &name);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    Outcome outcome() const { return outcome_; }
    bool acquired() const { return outcome_ == Outcome::Held; }

    // Why the lock is unavailable: each place tried, with the reason it
    // failed. Empty otherwise.
    const std::string &problem() const { return problem_; }

    // Where the lock lives (empty on Windows, where it is a named mutex, and
    // when no folder could be trusted with it).
    const std::string &lockPath() const { return path_; }

private:
    Outcome outcome_ = Outcome::Unavailable;
    std::string problem_;
    std::string path_;
    // The system's hold on the lock: a locked file or a named mutex.
    struct Lock;
    std::unique_ptr<Lock> lock_;
};

} // namespace platform
