/*
 * Reads a regular file into a string under a byte limit and reports failed file calls as a status.
 * The file is opened non-blocking, its type and size are checked through the open descriptor, and
 * only then is blocking mode restored and the content read to its end.
 */
#include "platform/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the file on every return path; copying is barred because two owners would close the same
// descriptor twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileBytes readRegularFileBytes(const std::filesystem::path &path, std::uint64_t maxBytes)
{
    FileBytes result;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // A socket cannot be opened at all, yet it is there.
        struct stat info {};
        // In the other cases the status keeps its default, CannotOpen.
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            result.status = FileBytesStatus::NotRegularFile;
        return result;
    }
    struct stat info {};
    // Asks about the file already open, so replacing the path meanwhile cannot change what is
    // checked.
    if (fstat(fd.get(), &info) != 0) {
        result.status = FileBytesStatus::ReadFailed;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = FileBytesStatus::NotRegularFile;
        return result;
    }
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        result.status = FileBytesStatus::TooLarge;
        result.size = static_cast<std::uint64_t>(info.st_size);
        return result;
    }
    const int flags = fcntl(fd.get(), F_GETFL);
    if (flags < 0 || fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        result.status = FileBytesStatus::ReadFailed;
        return result;
    }

    // One byte beyond the limit tells a file that has grown since.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        // A full buffer means the file outgrew its stated size. Stated as 10 bytes, it gets 11:
        // with maxBytes 10, filling them is too large; with maxBytes 100 the buffer doubles to 22,
        // and later growth stops at 101.
        if (have == bytes.size()) {
            if (have > maxBytes) {
                result.status = FileBytesStatus::TooLarge;
                result.size = have;
                return result;
            }
            bytes.resize(std::min<std::uint64_t>(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = FileBytesStatus::ReadFailed;
            return result;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    result.status = FileBytesStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace platform
