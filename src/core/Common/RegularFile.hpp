// Reading a whole data file that came from outside the program.
//
// Only a regular file is read (a symbolic link to one is followed). A FIFO, a device such as /dev/zero,
// a socket or a folder is refused at once, without waiting for a writer; so is a file larger than the
// limit. A refused file reads as none, as an unreadable one does, so callers treat it as damaged.
//
//     auto bytes = readRegularFile(path);                     // none: missing, not regular, too large
//     auto small = readRegularFile(path, 64 * 1024);
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vantro {

// The largest data file read: far above anything the program writes, far below what hurts to load.
inline constexpr std::size_t kMaxDataFileBytes = 16 * 1024 * 1024;

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::size_t maxBytes = kMaxDataFileBytes);

} // namespace vantro
