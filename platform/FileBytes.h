#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

enum class FileBytesStatus { Read, CannotOpen, NotRegularFile, TooLarge, ReadFailed };

struct FileBytes {
    FileBytesStatus status = FileBytesStatus::CannotOpen;
    // The whole file, when read.
    std::string bytes;
    // The size the file has, when too large.
    std::uint64_t size = 0;
};

// The whole of `path` when it is a regular file, or a link to one, of at most
// `maxBytes`. A FIFO would wait for a writer and a device may never end, so
// the file is opened without waiting and looked at before a byte is read; a
// file too large is known by its size before it is read, and one that grows
// while it is read is too large as well.
FileBytes readRegularFileBytes(const std::filesystem::path &path, std::uint64_t maxBytes);

} // namespace platform
