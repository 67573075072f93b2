// What a data file was last read as or written, so that a tool that saves on every appearance or result
// writes only what changed: the file is left alone while it is there and holds the value already.
//
//     LastStored<std::vector<std::string>> stored;
//     stored.remember(list);                      // after reading or writing the file
//     if (stored.holds(list, path)) return true;  // nothing to write
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace vantro {

template <typename Value>
class LastStored {
public:
    void remember(const Value& value) { m_value = value; }
    void forget() { m_value.reset(); }
    // Whether the file at `path` is there and was last read as or written with `value`.
    bool holds(const Value& value, const std::filesystem::path& path) const {
        std::error_code error;
        return m_value == value && std::filesystem::exists(path, error);
    }

private:
    std::optional<Value> m_value;
};

} // namespace vantro
