#include "AtomicFile.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantro {
namespace {

namespace fs = std::filesystem;

// Follows a chain of symbolic links to the file they name (which may not exist yet).
fs::path resolveLinks(const fs::path& path) {
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) {
            return current;
        }
        fs::path target = fs::read_symlink(current, ec);
        if (ec) {
            return current;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

constexpr std::size_t kSuffixLength = 8;
constexpr std::string_view kSuffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string randomSuffix() {
    static thread_local std::mt19937_64 engine{std::random_device{}() ^
                                               (static_cast<std::uint64_t>(::getpid()) << 32)};
    std::string out(kSuffixLength, '0');
    for (char& c : out) {
        c = kSuffixDigits[engine() % kSuffixDigits.size()];
    }
    return out;
}

// ".<name>.<8 of [0-9a-z]>.tmp", the names the temporary files below get.
bool isTemporaryName(std::string_view name) {
    constexpr std::string_view tail = ".tmp";
    if (name.size() < 1 + 1 + 1 + kSuffixLength + tail.size() || name.front() != '.' ||
        !name.ends_with(tail)) {
        return false;
    }
    name.remove_suffix(tail.size());
    const std::string_view suffix = name.substr(name.size() - kSuffixLength);
    name.remove_suffix(kSuffixLength);
    return name.ends_with('.') && suffix.find_first_not_of(kSuffixDigits) == std::string_view::npos;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files that interrupted writes left in a folder. A writer holds a lock on its
// temporary file until it has been renamed, so a file whose lock can be taken has no writer left.
void removeLeftovers(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!isTemporaryName(path.filename().native())) {
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named)) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
}

// A new temporary file beside the target, locked; -1 when none can be made.
// `mode`: the bits the temporary file is made with (before the umask).
int createLockedTemporary(const fs::path& folder, const fs::path& target, fs::path& temp, mode_t mode) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = folder / ("." + target.filename().string() + "." + randomSuffix() + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST) {
                return -1;
            }
            continue;
        }
        // Another writer's clean-up may have taken the file between its creation and the lock.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(temp.c_str(), &named) == 0 && sameFile(opened, named)) {
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool writeFileAtomically(const fs::path& requested, std::string_view bytes,
                         std::optional<fs::perms> permissions) {
    const fs::path path = resolveLinks(requested);
    if (!path.has_filename()) {
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    struct stat existing {};
    const bool hadFile = ::stat(path.c_str(), &existing) == 0;
    if (hadFile && !S_ISREG(existing.st_mode)) {
        return false;
    }

    removeLeftovers(folder);
    fs::path temp;
    const int fd = createLockedTemporary(folder, path, temp, permissions ? 0600 : 0666);
    if (fd < 0) {
        return false;
    }

    bool ok = writeAll(fd, bytes);
    if (ok && permissions) {
        ok = ::fchmod(fd, static_cast<mode_t>(*permissions) & 07777) == 0;
    } else if (ok && hadFile) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    // Renamed while still open and locked, so no clean-up takes it away first.
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
    }
    ::close(fd); // the bytes are on the disk already: fsync said so
    if (!ok) {
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace vantro
