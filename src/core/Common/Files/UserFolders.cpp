/*
 * Resolves the user's home, configuration and data folders, preferring environment variables, then
 * the password database, then "/".
 */
#include "UserFolders.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace vantro {
namespace {

std::filesystem::path absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // A relative or empty value is ignored; the empty path tells callers to use the fallback.
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

} // namespace

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    // If the fixed buffer cannot hold the entry's strings the call fails and "/" is returned.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/";
}

std::filesystem::path configHome() {
    std::filesystem::path folder = absoluteVariable("XDG_CONFIG_HOME");
    return folder.empty() ? homeFolder() / ".config" : folder;
}

std::filesystem::path dataHome() {
    std::filesystem::path folder = absoluteVariable("XDG_DATA_HOME");
    return folder.empty() ? homeFolder() / ".local" / "share" : folder;
}

} // namespace vantro
