/*
 * Finds bundled resource files by joining a resource root, a fixed folder and one file name, and
 * returns the path only when a regular file exists there. The root is read afresh on each lookup,
 * from mutex-guarded shared state first, then an environment variable, then the bundled directory.
 * Names and types pass a single-name check before any path is built.
 */
#include "Resources.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "DataDirectories.hpp"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

namespace vantro {
namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path root; // empty: the default
};

State& state() {
    static State s;
    return s;
}

// One file name: not empty, no separator, not "." or "..", no NUL. ("num_..png" is a fine name.)
bool isFileName(std::string_view name) {
    // The three-character view holds '/', '\\' and NUL; a plain literal would end at the NUL and
    // drop it from the set.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> existingFile(std::string_view folder, std::string_view fileName) {
    if (!isFileName(fileName)) {
        return std::nullopt;
    }
    std::filesystem::path path = Resources::root() / folder / fileName;
    std::error_code error;
    // The error_code overload turns a missing path into false instead of throwing; links are
    // followed, so a link to a regular file counts.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::filesystem::path> typedFile(std::string_view folder, std::string_view name,
                                               std::string_view type) {
    if (!isFileName(name) || (!type.empty() && !isFileName(type))) {
        return std::nullopt;
    }
    std::string fileName(name);
    if (!type.empty()) {
        fileName += '.';
        fileName += type;
    }
    return existingFile(folder, fileName);
}

} // namespace

std::filesystem::path Resources::root() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // A root set to the empty path falls through to the defaults.
    if (!s.root.empty()) {
        return s.root;
    }
    if (const char* dir = std::getenv("VANTRO_RESOURCES"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return bundledResourceDirectory();
}

void Resources::setRoot(std::filesystem::path root) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
}

std::optional<std::filesystem::path> Resources::imagePath(std::string_view name) {
    return existingFile("images", name);
}

std::optional<std::filesystem::path> Resources::soundPath(std::string_view name, std::string_view type) {
    // Only the type is swapped: "Erase" with "caf" looks for sounds/Erase.wav.
    return typedFile("sounds", name, type == "caf" ? std::string_view("wav") : type);
}

std::optional<std::filesystem::path> Resources::dataPath(std::string_view name, std::string_view type) {
    return typedFile("data", name, type);
}

std::optional<std::filesystem::path> Resources::propertyListResource(std::string_view name,
                                                                     std::string_view type) {
    // A list whose entries are shown (country names) has one copy per language, as the string tables do.
    const DeviceContext& device = DeviceContext::current();
    // The folder names are not checked as file names are; data/<localeId> is tried, then
    // data/<language>, then the plain data folder.
    for (const std::string& folder : {"data/" + device.localeId(), "data/" + device.language}) {
        if (auto path = typedFile(folder, name, type)) {
            return path;
        }
    }
    return dataPath(name, type);
}

} // namespace vantro
