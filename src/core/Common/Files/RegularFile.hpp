// Reading a whole file that came from outside the program.
//
// Only a regular file is read. A FIFO, a device such as /dev/zero, a socket or a folder is refused at
// once, without waiting for a writer; so is a file larger than the limit. A symbolic link is followed
// unless the caller refuses links (files that must lie in the folder they are named in, such as the Days
// Until pictures). A refused file reads as none, as an unreadable one does, so callers treat it as
// damaged.
//
//     auto bytes = readRegularFile(path);                     // none: missing, not regular, too large
//     auto small = readRegularFile(path, 64 * 1024);
//     auto own = readRegularFile(path, kMaxDataFileBytes, FileLinks::Refuse);
//     if (auto file = openRegularFile(path, limit, FileLinks::Refuse)) { read(file->fd(), ...); }
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vantro {

// The largest data file read: far above anything the program writes, far below what hurts to load.
inline constexpr std::size_t kMaxDataFileBytes = 16 * 1024 * 1024;

enum class FileLinks {
    Follow, // a link to a regular file reads as that file
    Refuse, // the path itself must be the regular file
};

// A regular file opened for reading, closed with this object.
class OpenRegularFile {
public:
    OpenRegularFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~OpenRegularFile();
    OpenRegularFile(OpenRegularFile&& other) noexcept;
    OpenRegularFile& operator=(OpenRegularFile&& other) noexcept;
    OpenRegularFile(const OpenRegularFile&) = delete;
    OpenRegularFile& operator=(const OpenRegularFile&) = delete;

    int fd() const { return m_fd; }
    // The size when it was opened.
    std::uint64_t size() const { return m_size; }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// Opens a regular file of at most `maxBytes`, never waiting on a FIFO; none otherwise.
std::optional<OpenRegularFile> openRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                               FileLinks links = FileLinks::Follow);

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::size_t maxBytes = kMaxDataFileBytes,
                                           FileLinks links = FileLinks::Follow);

} // namespace vantro
