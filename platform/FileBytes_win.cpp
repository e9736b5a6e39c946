/*
 * Opens a path, refuses what is no disk file or is larger than the caller's limit, and reads the
 * rest into memory. The size taken at the start only sets the first buffer: the read loop runs to
 * the real end and checks the limit again. Each way out reports through the status of the result.
 */
#include "platform/FileBytes.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Closes the file on every return path; not copyable, so that no handle is closed twice.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

FileBytes readRegularFileBytes(const std::filesystem::path &path, std::uint64_t maxBytes)
{
    FileBytes result;
    // Backup semantics open a folder too, so that it is told from a file
    // that is not there.
    const Handle file(CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return result;
    BY_HANDLE_FILE_INFORMATION info{};
    // Devices (NUL, CON) and pipes are no disk files.
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        result.status = FileBytesStatus::NotRegularFile;
        return result;
    }
    const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > maxBytes) {
        result.status = FileBytesStatus::TooLarge;
        result.size = size;
        return result;
    }

    // One byte beyond the limit tells a file that has grown since.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t have = 0;
    // With maxBytes 10 and a file of 4, the buffer is 5: one read gets 4, the next gets 0 and ends
    // the loop. Had the file grown to 20, the buffer would go 5, 10, 11, and 11 bytes read means
    // TooLarge.
    for (;;) {
        if (have == bytes.size()) {
            if (have > maxBytes) {
                result.status = FileBytesStatus::TooLarge;
                // Only the bytes read so far; the file may be longer.
                result.size = have;
                return result;
            }
            bytes.resize(std::min<std::uint64_t>(maxBytes + 1, bytes.size() * 2));
        }
        DWORD got = 0;
        const auto want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - have, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + have, want, &got, nullptr)) {
            result.status = FileBytesStatus::ReadFailed;
            return result;
        }
        if (got == 0)
            break;
        have += got;
    }
    // Drops the spare byte, and more if the file has shrunk.
    bytes.resize(have);
    result.status = FileBytesStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace platform
