#include "platform/InstanceGuard.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef _WIN32

InstanceGuard::InstanceGuard(const std::string &name)
{
    const std::wstring wide(name.begin(), name.end());
    handle_ = CreateMutexW(nullptr, TRUE, wide.c_str());
    acquired_ = handle_ != nullptr && GetLastError() == 0;
}

// The mutex stays with the process; the system releases it at the end.
InstanceGuard::~InstanceGuard() = default;

#else

namespace {

// The user's runtime folder, or a private folder of our own in the temporary
// folder. A folder that is not ours and private is not trusted with the lock.
std::string lockFolder()
{
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    const char *tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/zawamori-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0)
        return {};
    return folder;
}

} // namespace

InstanceGuard::InstanceGuard(const std::string &name)
{
    const std::string folder = lockFolder();
    if (folder.empty())
        return;
    path_ = folder + "/" + name + ".lock";
    // O_CLOEXEC: a child process must not inherit, and so keep, the lock.
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        return;
    acquired_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceGuard::~InstanceGuard()
{
    if (fd_ >= 0)
        close(fd_);
}

#endif

} // namespace platform
