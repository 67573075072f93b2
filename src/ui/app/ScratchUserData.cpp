#include "ScratchUserData.hpp"

#include "Common/Files/Documents.hpp"
#include "Common/Files/RegularFile.hpp"
#include "Common/Files/UserFolders.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vantro::ui {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxDepth = 16;
constexpr std::array kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

bool writeNewFile(const fs::path& path, const std::string& bytes, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0777);
    if (fd < 0) {
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

void copyLevel(const fs::path& from, const fs::path& to, int depth) {
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& source = it->path();
        const fs::path target = to / source.filename();
        struct stat own {};
        if (::lstat(source.c_str(), &own) != 0) {
            continue;
        }
        if (S_ISDIR(own.st_mode)) {
            std::error_code made;
            if (depth < kMaxDepth && fs::create_directory(target, made)) {
                copyLevel(source, target, depth + 1);
            }
            continue;
        }
        // A regular file, or a link: the bytes of what it names when that is a regular file. The reader
        // refuses FIFOs, devices and folders without waiting.
        if (!S_ISREG(own.st_mode) && !S_ISLNK(own.st_mode)) {
            continue;
        }
        struct stat named {};
        if (::stat(source.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
            continue;
        }
        if (const auto bytes = readRegularFile(source)) {
            writeNewFile(target, *bytes, named.st_mode);
        }
    }
}

// Removal when a signal ends the process: the handler only writes the signal's number to a pipe; a
// thread waiting on it removes the folder, then ends the process by the same signal. The folder is made
// and named under the same lock the thread takes, and the thread ends the process still holding it, so a
// signal at any moment leaves no folder behind.
int g_signalPipe[2] = {-1, -1};
std::mutex g_scratchMutex;
fs::path g_scratchFolder; // guarded by g_scratchMutex

void onEndingSignal(int received) {
    const auto number = static_cast<unsigned char>(received);
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &number, 1);
    errno = saved;
}

void watchEndingSignals() {
    if (g_signalPipe[0] >= 0 || ::pipe2(g_signalPipe, O_CLOEXEC) != 0) {
        return;
    }
    std::thread([] {
        unsigned char number = 0;
        while (::read(g_signalPipe[0], &number, 1) < 0 && errno == EINTR) {
        }
        const std::lock_guard lock(g_scratchMutex);
        std::error_code ec;
        if (!g_scratchFolder.empty()) {
            fs::remove_all(g_scratchFolder, ec);
        }
        std::signal(number, SIG_DFL);
        ::kill(::getpid(), number);
    }).detach();
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int ending : kEndingSignals) {
        struct sigaction previous {};
        // A signal the caller chose to ignore stays ignored.
        if (::sigaction(ending, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            ::sigaction(ending, &action, nullptr);
        }
    }
}

// A new folder in `base`, named for removal on an ending signal; none when it cannot be made.
std::optional<fs::path> makeScratchFolder(const fs::path& base) {
    const std::string pattern = (base / "vantro-scratch-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const std::lock_guard lock(g_scratchMutex);
    if (::mkdtemp(name.data()) == nullptr) {
        return std::nullopt;
    }
    g_scratchFolder = name.data();
    return g_scratchFolder;
}

void forgetScratchFolder() {
    const std::lock_guard lock(g_scratchMutex);
    g_scratchFolder.clear();
}

} // namespace

void ScratchUserData::copyContents(const fs::path& from, const fs::path& to) {
    copyLevel(from, to, 0);
}

ScratchUserData::ScratchUserData() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    watchEndingSignals();
    const std::optional<fs::path> made = makeScratchFolder(base);
    if (!made) {
        return;
    }
    const fs::path folder = *made;
    const fs::path config = folder / "config";
    const fs::path documents = folder / "documents";
    // Both locations are taken before the variables change; a missing source leaves an empty copy.
    const fs::path userConfig = configHome() / "vantro-lite";
    const fs::path userDocuments = documentsDirectoryLocation();
    fs::create_directories(config / "vantro-lite", ec);
    fs::create_directories(documents, ec);
    copyContents(userConfig, config / "vantro-lite");
    copyContents(userDocuments, documents);
    if (::setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0 ||
        ::setenv("VANTRO_DOCUMENTS", documents.c_str(), 1) != 0) {
        forgetScratchFolder();
        fs::remove_all(folder, ec);
        return;
    }
    m_folder = folder;
}

ScratchUserData::~ScratchUserData() {
    if (!m_folder.empty()) {
        const std::lock_guard lock(g_scratchMutex);
        std::error_code ec;
        fs::remove_all(m_folder, ec);
        g_scratchFolder.clear();
    }
}

} // namespace vantro::ui
