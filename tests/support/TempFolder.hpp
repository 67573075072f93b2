// Test helpers for file-system work: a fresh temporary folder, whole-file text, and a scoped
// environment variable.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantro::test {

class TempFolder {
public:
    // The folder is made under TMPDIR, or under /tmp when TMPDIR is unset or empty. mkdtemp
    // replaces the trailing XXXXXX in place, so the pattern is copied into a writable buffer that
    // ends in a null byte.
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vantro-test-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // Throwing here means a constructed TempFolder always names a folder that exists.
        if (::mkdtemp(buffer.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        m_path = buffer.data();
    }
    ~TempFolder() {
        std::error_code ec;
        // The owner gets full rights back before removal, so remove_all is not stopped by rights a
        // test took away. Both calls take an error_code, so the destructor never throws.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // This only builds a path inside the folder and creates nothing on disk.
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // The names in the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.push_back(entry.path().filename().string());
        }
        // directory_iterator gives no fixed order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    // Any old content is cut away. Binary mode writes the bytes exactly as given, with no newline
    // translation.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, so a missing file is told apart from an empty
    // one.
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets (or, with none, unsets) an environment variable for a scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : m_name(std::move(name)) {
        // The old value, if there is one, is kept for the destructor. An unset variable stays
        // nullopt and is unset again at the end of the scope.
        if (const char* old = std::getenv(m_name.c_str())) {
            m_saved = old;
        }
        apply(value);
    }
    ~ScopedEnvironment() { apply(m_saved); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    std::string m_name;
    std::optional<std::string> m_saved;
};

} // namespace vantro::test
