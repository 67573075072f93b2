/*
 * Chooses the resource, locale and library folders: when a resources folder exists at a fixed
 * relative path from the executable, the tree counts as installed and all three are taken from
 * there; otherwise build-time paths are used.
 */
#include "DataDirectories.hpp"

#include <system_error>

namespace vantro {

namespace {

// The folder of this executable; empty when unknown.
const std::filesystem::path& executableDirectory() {
    // Worked out once per process from /proc/self/exe; a failed read leaves it empty.
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : self.parent_path();
    }();
    return folder;
}

// The installed data folder, when this executable sits in an installed tree; empty otherwise.
const std::filesystem::path& installedDataDirectory() {
    static const std::filesystem::path folder = [] {
        if (executableDirectory().empty()) {
            return std::filesystem::path();
        }
        std::error_code ec;
        const std::filesystem::path candidate =
            (executableDirectory() / VANTRO_DATA_FROM_BINDIR).lexically_normal();
        // Only a resources folder here marks the tree as installed; an error from is_directory
        // counts as absent.
        if (std::filesystem::is_directory(candidate / "resources", ec)) {
            return candidate;
        }
        return std::filesystem::path();
    }();
    return folder;
}

} // namespace

std::filesystem::path bundledResourceDirectory() {
    const std::filesystem::path& installed = installedDataDirectory();
    return installed.empty() ? std::filesystem::path(VANTRO_RESOURCE_DIR) : installed / "resources";
}

std::filesystem::path bundledLocaleDirectory() {
    const std::filesystem::path& installed = installedDataDirectory();
    return installed.empty() ? std::filesystem::path(VANTRO_LOCALE_DIR) : installed / "locale";
}

std::filesystem::path bundledLibraryDirectory() {
    // The library folder is taken relative to the executable, not the data folder, but only when
    // the data folder was found.
    return installedDataDirectory().empty()
               ? std::filesystem::path(VANTRO_LIBRARY_DIR)
               : (executableDirectory() / VANTRO_LIBRARIES_FROM_BINDIR).lexically_normal();
}

} // namespace vantro
