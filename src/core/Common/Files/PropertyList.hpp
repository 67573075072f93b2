// Property lists: the value model of every data file, the backup payload and the preference store, and
// their XML form.
//
// A `PlistValue` is one of: string, integer (signed or unsigned 64-bit), real, Boolean, date (`Instant`),
// data (bytes), array, dictionary. Dictionaries keep their keys in the order they were read or first set,
// so a file read and written back keeps its layout. Typed accessors return std::nullopt (or nullptr for
// the containers and data) when the value is of another kind.
//
//     PlistDictionary entry;
//     entry.set("title", "Valentine's Day");
//     entry.set("date", Instant{287798400});
//     PropertyList::writeFile(path, PlistArray{entry});          // atomic, XML
//
//     auto list = PropertyList::readFile(path);                   // nullopt: missing or malformed
//     if (list && list->asArray()) { ... }
//     list->at(0)->get("title")->asString();                      // "Valentine's Day"
//
// Reading accepts XML property lists only; anything else (binary property lists, garbage, truncated text,
// NUL bytes, nesting deeper than `PropertyList::kMaxDepth`) gives std::nullopt and never crashes. Leaf
// values are read as leniently as libplist reads them (<integer>abc</integer> is 0). Writing always
// produces XML. Dates are stored as whole seconds (an instant is rounded down) between the years 1 and
// 9999; strings and keys cannot hold NUL characters. A value that breaks these limits is not written.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vantro {

class PlistValue;
namespace detail {
struct PlistNodeReader;
}

using PlistData = std::vector<std::uint8_t>;
using PlistArray = std::vector<PlistValue>;

// A dictionary that keeps its insertion order. Keys are unique: `set` replaces a value in place.
class PlistDictionary {
public:
    using Entry = std::pair<std::string, PlistValue>;

    PlistDictionary() = default;
    PlistDictionary(std::initializer_list<Entry> entries);

    const PlistValue* get(std::string_view key) const;
    PlistValue* get(std::string_view key);
    bool contains(std::string_view key) const;

    // Replaces the value of an existing key where it stands, or appends the key.
    void set(std::string key, PlistValue value);
    // True when the key was there.
    bool remove(std::string_view key);

    std::size_t size() const;
    bool empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    std::vector<std::string> keys() const;

    // Equal when both hold the same keys with equal values, in any order.
    friend bool operator==(const PlistDictionary& a, const PlistDictionary& b);

private:
    friend struct detail::PlistNodeReader;
    std::vector<Entry> m_entries;
};

class PlistValue {
public:
    enum class Kind { String, Integer, Real, Boolean, Date, Data, Array, Dictionary };

    // An empty string.
    PlistValue() = default;

    PlistValue(std::string value) : m_value(std::move(value)) {}
    PlistValue(std::string_view value) : m_value(std::string(value)) {}
    PlistValue(const char* value) : m_value(std::string(value != nullptr ? value : "")) {}
    PlistValue(bool value) : m_value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) PlistValue(T value) {
        if constexpr (std::is_signed_v<T>) {
            m_value = static_cast<std::int64_t>(value);
        } else {
            setUnsigned(static_cast<std::uint64_t>(value));
        }
    }
    PlistValue(double value) : m_value(value) {}
    PlistValue(Instant value) : m_value(value) {}
    PlistValue(PlistData value) : m_value(std::move(value)) {}
    PlistValue(PlistArray value) : m_value(std::move(value)) {}
    PlistValue(PlistDictionary value) : m_value(std::move(value)) {}

    Kind kind() const;
    bool is(Kind k) const { return kind() == k; }

    std::optional<std::string> asString() const;
    // The integer as signed; none for other kinds and for unsigned values above INT64_MAX.
    std::optional<std::int64_t> asInteger() const;
    // The integer as unsigned; none for other kinds and for negative values.
    std::optional<std::uint64_t> asUnsigned() const;
    // A real, or an integer converted to double.
    std::optional<double> asReal() const;
    std::optional<bool> asBool() const;
    std::optional<Instant> asDate() const;

    const PlistData* asData() const { return std::get_if<PlistData>(&m_value); }
    const PlistArray* asArray() const { return std::get_if<PlistArray>(&m_value); }
    PlistArray* asArray() { return std::get_if<PlistArray>(&m_value); }
    const PlistDictionary* asDictionary() const { return std::get_if<PlistDictionary>(&m_value); }
    PlistDictionary* asDictionary() { return std::get_if<PlistDictionary>(&m_value); }

    // The element of an array at an index, or the value of a dictionary under a key; nullptr when this
    // is not such a container or the element is not there.
    const PlistValue* at(std::size_t index) const;
    const PlistValue* get(std::string_view key) const;

    friend bool operator==(const PlistValue& a, const PlistValue& b);

private:
    void setUnsigned(std::uint64_t value);

    // Unsigned integers up to INT64_MAX are held as std::int64_t, so that each integer has one form.
    std::variant<std::string, std::int64_t, std::uint64_t, double, bool, Instant, PlistData, PlistArray,
                 PlistDictionary>
        m_value;
};

inline bool PlistDictionary::contains(std::string_view key) const {
    return get(key) != nullptr;
}
inline std::size_t PlistDictionary::size() const {
    return m_entries.size();
}
inline bool PlistDictionary::empty() const {
    return m_entries.empty();
}
inline std::vector<PlistDictionary::Entry>::const_iterator PlistDictionary::begin() const {
    return m_entries.begin();
}
inline std::vector<PlistDictionary::Entry>::const_iterator PlistDictionary::end() const {
    return m_entries.end();
}

namespace PropertyList {

// Deeper nesting of arrays and dictionaries is refused when reading and writing.
inline constexpr int kMaxDepth = 512;

std::optional<PlistValue> parse(std::string_view xml);
// The XML text of a value; none when the value cannot be written (see the limits above).
std::optional<std::string> toXml(const PlistValue& value);

// None when the file is missing, unreadable or not a property list, and when it is not a regular file or
// is larger than `kMaxDataFileBytes` (see RegularFile.hpp): a FIFO or a link to a device never blocks.
std::optional<PlistValue> readFile(const std::filesystem::path& path);
// Writes the XML form atomically (see AtomicFile.hpp); false on any failure, with the old file intact,
// and the failure is reported as a `FileNotice` (FileNotices.hpp). `permissions`, when given, are the
// file's exact permission bits.
bool writeFile(const std::filesystem::path& path, const PlistValue& value,
               std::optional<std::filesystem::perms> permissions = std::nullopt);

} // namespace PropertyList

} // namespace vantro
