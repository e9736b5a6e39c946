#include "platform/InstanceGuard.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct InstanceGuard::Lock {
    ~Lock()
    {
        if (fd >= 0)
            close(fd);
    }
    int fd = -1;
};

namespace {

std::string systemReason(int error)
{
    return std::strerror(error);
}

// Why `folder` may not hold the lock, or empty when it may: it must be a
// folder of ours that nobody else can reach. `followLink` for a folder the
// user named, whose link is theirs; a link found in the shared temporary
// folder may be anyone's.
std::string whyNotPrivate(const std::string &folder, bool followLink)
{
    struct stat info {};
    if ((followLink ? stat(folder.c_str(), &info) : lstat(folder.c_str(), &info)) != 0)
        return systemReason(errno);
    if (S_ISLNK(info.st_mode))
        return "it is a symbolic link";
    if (!S_ISDIR(info.st_mode))
        return "it is not a folder";
    if (info.st_uid != getuid())
        return "it belongs to user " + std::to_string(info.st_uid);
    if ((info.st_mode & 0077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        return std::string("others can reach it (mode ") + mode + ")";
    }
    return {};
}

struct LockFolder {
    std::string path;    // empty when none is fit
    std::string problem; // each folder refused, with the reason
};

// The user's runtime folder, or else a private folder of our own in the
// temporary folder.
LockFolder lockFolder()
{
    LockFolder result;
    const auto refuse = [&](const std::string &folder, const std::string &reason) {
        if (!result.problem.empty())
            result.problem += "; ";
        result.problem += folder + ": " + reason;
    };
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string reason = whyNotPrivate(runtime, true);
        if (reason.empty()) {
            result.path = runtime;
            return result;
        }
        refuse(runtime, reason);
    }
    const char *tmp = std::getenv("TMPDIR");
    const std::string folder =
        std::string(tmp && *tmp ? tmp : "/tmp") + "/zawamori-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        refuse(folder, systemReason(errno));
        return result;
    }
    if (const std::string reason = whyNotPrivate(folder, false); !reason.empty()) {
        refuse(folder, reason);
        return result;
    }
    result.path = folder;
    result.problem.clear();
    return result;
}

} // namespace

InstanceGuard::InstanceGuard(const std::string &name)
{
    const LockFolder folder = lockFolder();
    if (folder.path.empty()) {
        problem_ = folder.problem;
        return;
    }
    path_ = folder.path + "/" + name + ".lock";
    lock_ = std::make_unique<Lock>();
    int &fd = lock_->fd;
    // O_CLOEXEC: a child process must not inherit, and so keep, the lock.
    fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        problem_ = path_ + ": " + systemReason(errno);
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Held;
    } else if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::HeldByAnotherCopy;
    } else {
        problem_ = path_ + ": " + systemReason(errno);
    }
}

InstanceGuard::~InstanceGuard() = default;

} // namespace platform
