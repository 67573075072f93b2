/*
 * Holds user preferences in two dictionaries under one mutex: `m_stored`, filled from the file and
 * by the setters, and `m_registered`, filled by the default registrations. Every typed read goes
 * through `objectForKey`, which checks stored values before registered ones, and then converts by
 * trying the value's kinds in a fixed order. Setters only change memory and mark the store dirty.
 * `synchronize` writes `m_stored` only when it differs from the copy `m_written` last remembered.
 * The constructor reads the file once; a file that exists but is not a dictionary blocks every
 * later write.
 */
#include "PreferenceStore.hpp"

#include "Common/Files/UserFolders.hpp"
#include "Common/Text/MessageText.hpp"
#include "Common/Text/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <system_error>

namespace vantro {
namespace {

constexpr std::string_view kBlanks = " \t\n\r\v\f";

std::string_view skipBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// Leading blanks, an optional sign, digits; anything after is ignored. Saturates at the int64 bounds.
std::int64_t integerFromText(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    // The limit is 2^63, the magnitude of the int64 minimum, so "-9223372036854775808" parses
    // exactly, while the same digits without a sign saturate to the maximum.
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // This is magnitude * 10 + digit > limit, rearranged so the test cannot overflow;
        // "99999999999999999999" stops here and saturates.
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        return magnitude >= limit ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
    }
    return magnitude >= limit ? std::numeric_limits<std::int64_t>::max()
                              : static_cast<std::int64_t>(magnitude);
}

std::int64_t integerFromReal(double value) {
    // NaN maps to 0. 9223372036854775807.0 rounds to 2^63 as a double, so this test catches every
    // value too large for int64. Other values truncate toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 9223372036854775807.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

std::string textFromReal(double value) {
    char buffer[64];
    // `to_chars` without a format writes the shortest form that reads back the same, so 0.1
    // becomes "0.1"; 64 bytes is ample for any double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

// Only the first character after blanks, one sign and leading zeros decides: "  -007" is true,
// "000" and "" are false, and "0.5" is false because '.' decides.
bool boolFromText(std::string_view text) {
    text = skipBlanks(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return false;
    }
    return std::string_view("YyTt123456789").find(text[first]) != std::string_view::npos;
}

// A missing file leaves the store empty and writable. Any other status error, or content that is
// not a dictionary, marks the store unreadable.
PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    std::error_code ec;
    const auto status = std::filesystem::status(m_file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    std::optional<PlistValue> content;
    if (!ec) {
        content = PropertyList::readFile(m_file);
    }
    if (content && content->asDictionary() != nullptr) {
        m_stored = std::move(*content->asDictionary());
        // Remembering the file's content lets a later `synchronize` skip the write when nothing
        // really changed.
        m_written.remember(m_stored);
        return;
    }
    m_unreadable = true;
    std::cerr << "PreferenceStore: " << escapedForMessage(m_file.native(), 512)
              << " is not a readable preference file; it is left unchanged\n";
}

PreferenceStore& PreferenceStore::standard() {
    static PreferenceStore store(defaultPath());
    return store;
}

std::filesystem::path PreferenceStore::defaultPath() {
    return configHome() / "vantro-lite" / "preferences.plist";
}

void PreferenceStore::registerDefaults(const PlistDictionary& defaults) {
    const std::lock_guard lock(m_mutex);
    // A later registration of the same key replaces the earlier one. Neither `m_stored` nor the
    // dirty flag changes.
    for (const auto& [key, value] : defaults) {
        m_registered.set(key, value);
    }
}

void PreferenceStore::registerDefault(std::string key, PlistValue value) {
    const std::lock_guard lock(m_mutex);
    m_registered.set(std::move(key), std::move(value));
}

std::optional<PlistValue> PreferenceStore::objectForKey(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    if (const PlistValue* stored = m_stored.get(key)) {
        return *stored;
    }
    if (const PlistValue* registered = m_registered.get(key)) {
        return *registered;
    }
    return std::nullopt;
}

std::string PreferenceStore::stringForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value) {
        return {};
    }
    // The kinds are tried as string, signed, unsigned, real, then Boolean: 3.5 reads as "3.5" and
    // true reads as "1".
    if (auto text = value->asString()) {
        return *text;
    }
    if (auto integer = value->asInteger()) {
        return std::to_string(*integer);
    }
    if (auto wide = value->asUnsigned()) {
        return std::to_string(*wide);
    }
    if (auto real = value->asReal()) {
        return textFromReal(*real);
    }
    if (auto flag = value->asBool()) {
        return *flag ? "1" : "0";
    }
    return {};
}

std::int64_t PreferenceStore::integerForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value) {
        return 0;
    }
    if (auto integer = value->asInteger()) {
        return *integer;
    }
    // A real is truncated and clamped, so 2.9 reads as 2; a string keeps only its leading integer,
    // so " 12abc" reads as 12.
    if (auto real = value->asReal()) {
        return integerFromReal(*real);
    }
    if (auto flag = value->asBool()) {
        return *flag ? 1 : 0;
    }
    if (auto text = value->asString()) {
        return integerFromText(*text);
    }
    return 0;
}

double PreferenceStore::doubleForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value) {
        return 0;
    }
    if (auto real = value->asReal()) {
        return *real;
    }
    if (auto flag = value->asBool()) {
        return *flag ? 1 : 0;
    }
    if (auto text = value->asString()) {
        // `leadingNumber` reads only the numeric prefix of the text.
        return leadingNumber(*text);
    }
    return 0;
}

float PreferenceStore::floatForKey(std::string_view key) const {
    return static_cast<float>(doubleForKey(key));
}

bool PreferenceStore::boolForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value) {
        return false;
    }
    if (auto flag = value->asBool()) {
        return *flag;
    }
    if (auto real = value->asReal()) {
        // Any nonzero real is true, including NaN, because NaN != 0.
        return *real != 0;
    }
    if (auto text = value->asString()) {
        return boolFromText(*text);
    }
    return false;
}

std::optional<Instant> PreferenceStore::dateForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    return value ? value->asDate() : std::nullopt;
}

void PreferenceStore::setObject(std::string key, PlistValue value) {
    const std::lock_guard lock(m_mutex);
    m_stored.set(std::move(key), std::move(value));
    // The store is marked dirty even when the value is unchanged; `synchronize` then finds it
    // equal to the file and skips the write.
    m_dirty = true;
}

void PreferenceStore::setString(std::string key, std::string value) {
    setObject(std::move(key), std::move(value));
}
void PreferenceStore::setInteger(std::string key, std::int64_t value) {
    setObject(std::move(key), value);
}
void PreferenceStore::setDouble(std::string key, double value) {
    setObject(std::move(key), value);
}
void PreferenceStore::setBool(std::string key, bool value) {
    setObject(std::move(key), value);
}
void PreferenceStore::setDate(std::string key, Instant value) {
    setObject(std::move(key), value);
}

void PreferenceStore::removeObjectForKey(std::string_view key) {
    const std::lock_guard lock(m_mutex);
    // Removing a key that is not stored leaves the store clean.
    if (m_stored.remove(key)) {
        m_dirty = true;
    }
}

bool PreferenceStore::synchronize() {
    const std::lock_guard lock(m_mutex);
    // This check comes first, so an unreadable file is never overwritten, even after setters ran.
    if (m_unreadable) {
        return false;
    }
    if (!m_dirty) {
        return true;
    }
    // For example, reading true, setting false, then setting true again leaves the store dirty.
    // The stored values still match what was read, so this branch clears the flag without touching
    // the disk.
    if (m_written.holds(m_stored, m_file)) {
        m_dirty = false;
        return true;
    }
    std::error_code ec;
    // A failure to create the folder is not reported here; the write below then fails and returns
    // false.
    if (m_file.has_parent_path()) {
        std::filesystem::create_directories(m_file.parent_path(), ec);
    }
    if (!PropertyList::writeFile(m_file, m_stored)) {
        return false;
    }
    // The written copy is remembered only after a successful write, so a failed write is retried
    // at the next call.
    m_written.remember(m_stored);
    m_dirty = false;
    return true;
}

} // namespace vantro
