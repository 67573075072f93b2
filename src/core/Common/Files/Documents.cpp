/*
 * Works out the document folder from three sources in order: a process-wide override set by
 * setDocumentsDirectory, the VANTRO_DOCUMENTS variable, then a default under dataHome(). The
 * override lives in a function-local static guarded by its own mutex, so any thread may read or
 * replace it. The environment and the default are looked up again on every call and never cached.
 * File names are joined to a folder only after isPlainFileName accepts them.
 */
#include "Documents.hpp"

#include "UserFolders.hpp"

#include <cstdlib>
#include <mutex>
#include <string>

namespace vantro {
namespace {

// A function-local static exists from its first use, whichever translation unit calls first.
std::mutex& overrideMutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& overrideFolder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

std::filesystem::path documentsDirectory() {
    std::filesystem::path folder = documentsDirectoryLocation();
    std::error_code ec;
    // A failure only sets ec and is not reported.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path documentsDirectoryLocation() {
    std::filesystem::path folder;
    {
        const std::lock_guard lock(overrideMutex());
        // Only the copy is made under the lock; the environment lookup below runs without it.
        folder = overrideFolder();
    }
    if (folder.empty()) {
        if (const char* variable = std::getenv("VANTRO_DOCUMENTS");
            variable != nullptr && *variable != '\0') {
            folder = variable;
            // A relative folder means one in the home folder, never one that moves with the
            // working directory.
            if (folder.is_relative()) {
                folder = homeFolder() / folder;
            }
        } else {
            folder = dataHome() / "vantro-lite" / "Documents";
        }
    }
    return folder;
}

void setDocumentsDirectory(std::filesystem::path folder) {
    // An empty path stays empty so that it restores the default. A relative one is resolved
    // against the working directory at the time of this call, and is kept relative if absolute()
    // fails.
    if (folder.is_relative() && !folder.empty()) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        if (!error) {
            folder = absolute;
        }
    }
    const std::lock_guard lock(overrideMutex());
    overrideFolder() = std::move(folder);
}

bool isPlainFileName(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName.find('/') == std::string_view::npos &&
           fileName.find("..") == std::string_view::npos && fileName.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> pathInFolder(const std::filesystem::path& folder,
                                                  std::string_view fileName) {
    if (!isPlainFileName(fileName)) {
        return std::nullopt;
    }
    return folder / std::string(fileName);
}

std::optional<std::filesystem::path> documentPath(std::string_view fileName) {
    // The name is checked before documentsDirectory() is called, so a refused name never creates
    // the folder.
    return isPlainFileName(fileName) ? pathInFolder(documentsDirectory(), fileName) : std::nullopt;
}

} // namespace vantro
