// The preference store: the user's choices as one property-list dictionary.
//
// Two layers answer a read: values stored with the setters, then defaults registered in memory. A stored
// value always wins, and registering a default never writes anything. Setters change what reads answer
// at once; `synchronize` writes the stored values to the file (atomically) when they differ from what the
// file holds, so setting a value to what it already is costs no write.
//
//     PreferenceStore& store = PreferenceStore::standard();
//     store.registerDefault("HolidaySortWithDate", "YES");
//     store.boolForKey("HolidaySortWithDate");                 // true, until a value is stored
//     store.setBool("HolidaySortWithDate", false);
//     store.synchronize();
//
// Typed reads convert as the platform's store does: a string reads as a Boolean when it starts (after
// blanks, a sign and zeros) with Y, y, T, t or a digit 1-9, so "YES" is true and "NO" false; a number
// reads as a Boolean when it is nonzero; a numeric string reads as a number ("12abc" as 12); a number
// reads as a string in its decimal form; a missing key or another kind reads as 0, false or "".
//
// The file is $XDG_CONFIG_HOME/vantro-lite/preferences.plist. When it exists but cannot be read as a
// dictionary, the store starts empty, says so once on stderr, and never replaces the file: `synchronize`
// returns false.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/LastStored.hpp"
#include "Common/Files/PropertyList.hpp"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vantro {

class PreferenceStore {
public:
    // A store on its own file, read now. The file need not exist yet.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process's shared store on `defaultPath()`, read at first use.
    static PreferenceStore& standard();
    static std::filesystem::path defaultPath();

    void registerDefaults(const PlistDictionary& defaults);
    void registerDefault(std::string key, PlistValue value);

    // The stored value, else the registered one.
    std::optional<PlistValue> objectForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key) const;
    std::int64_t integerForKey(std::string_view key) const;
    double doubleForKey(std::string_view key) const;
    float floatForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    std::optional<Instant> dateForKey(std::string_view key) const;

    void setObject(std::string key, PlistValue value);
    void setString(std::string key, std::string value);
    void setInteger(std::string key, std::int64_t value);
    void setDouble(std::string key, double value);
    void setBool(std::string key, bool value);
    void setDate(std::string key, Instant value);
    // The registered default, if any, answers again.
    void removeObjectForKey(std::string_view key);

    // Writes the stored values unless the file holds them already (as read or last written). False when
    // the write failed or the file was unreadable at start (it is then left alone).
    bool synchronize();

    bool fileWasUnreadable() const { return m_unreadable; }
    const std::filesystem::path& file() const { return m_file; }

private:
    const std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    PlistDictionary m_stored;
    PlistDictionary m_registered;
    LastStored<PlistDictionary> m_written; // the values as the file holds them, once read or written
    bool m_dirty = false;                  // a setter ran since the last synchronize
    bool m_unreadable = false;
};

// The platform's reading of a string as a Boolean (see above).
bool boolFromText(std::string_view text);

} // namespace vantro
