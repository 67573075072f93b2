/*
 * Replaces a file's contents so that readers see either the old bytes or the new ones. The bytes
 * go to a hidden temporary file with a unique name in the same folder and are flushed to disk. The
 * temporary file is then renamed over the target, and the folder itself is synced. Symbolic links
 * are followed first, so the file they name is replaced rather than the link.
 */
#include "AtomicFile.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vantro {
namespace {

namespace fs = std::filesystem;

// Follows a chain of symbolic links to the file they name (which may not exist yet).
fs::path resolveLinks(const fs::path& path) {
    fs::path current = path;
    // At most 40 hops are followed, so a link loop ends. A relative target is resolved against the
    // link's own folder.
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

std::string randomSuffix() {
    static thread_local std::mt19937_64 engine{std::random_device{}() ^
                                               (static_cast<std::uint64_t>(::getpid()) << 32)};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out(8, '0');
    for (char& c : out) {
        c = digits[engine() % 36];
    }
    return out;
}

bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A partial write advances the pointer and loops again, and a call interrupted by a signal
        // is retried.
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
    // A directory or any other non-regular file at the path is never replaced.
    if (hadFile && !S_ISREG(existing.st_mode)) {
        return false;
    }

    fs::path temp;
    int fd = -1;
    // O_EXCL fails when the name is taken. Only that case tries a new suffix, up to 16 times; any
    // other open error gives up at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / ("." + path.filename().string() + "." + randomSuffix() + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }

    bool ok = writeAll(fd, bytes);
    // Requested permissions take precedence. Otherwise an existing file's mode is carried over,
    // and a new file keeps 0666 as reduced by the umask.
    if (ok && permissions) {
        ok = ::fchmod(fd, static_cast<mode_t>(*permissions) & 07777) == 0;
    } else if (ok && hadFile) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    // close runs even after a failed step. The rename happens only once the data is synced and the
    // file closed.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace vantro
