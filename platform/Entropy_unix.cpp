/*
 * Gathers eight random bytes and packs them into one 64-bit seed. getrandom is tried first; if it
 * fails, even partway, /dev/urandom refills the whole buffer from its start, and only when both
 * fail is the result empty.
 */
#include "platform/Entropy.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace platform {

namespace {

// Fills the buffer or says it could not; an interrupted read is taken up again.
bool readAll(int fd, unsigned char *buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means end of file; retrying on it could loop forever, so a short source counts as
        // failure.
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool fromGetrandom(unsigned char *buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = getrandom(buffer + done, size - done, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false; // ENOSYS on kernels before 3.17, or a filter refusing it
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool fromUrandom(unsigned char *buffer, std::size_t size)
{
    const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = readAll(fd, buffer, size);
    close(fd);
    return ok;
}

} // namespace

std::optional<std::uint64_t> systemEntropySeed()
{
    unsigned char bytes[8];
    if (!fromGetrandom(bytes, sizeof bytes) && !fromUrandom(bytes, sizeof bytes))
        return std::nullopt;
    std::uint64_t seed = 0;
    // The first byte ends up highest: 01 02 03 04 05 06 07 08 gives 0x0102030405060708.
    for (const unsigned char byte : bytes)
        seed = seed << 8 | byte;
    return seed;
}

} // namespace platform
