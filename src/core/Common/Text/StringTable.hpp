// Looked-up texts.
//
// Every text a screen shows is a key into one of the string tables: the default table (text domain
// "vantro") and "holidays", "common", "inclinometer", "other" and "currency". Almost every key is the
// English text itself; a few are symbolic ("CANNOT REMOVE WARN"). A key without an entry shows as the
// key.
//
// The tables are GNU gettext catalogues, resources/strings/<lang>/<table>.po, compiled at build time to
// <locale directory>/<lang>/LC_MESSAGES/<table>.mo. The compiled catalogues are read here directly rather
// than through the process locale, so that a text follows `DeviceContext::current()` whatever locales the
// machine has: for each key the catalogues of "<language>_<REGION>", "<language>" and "en" are asked in
// turn. Catalogues are read on first use and kept.
//
//     StringTable::lookup("CANNOT REMOVE WARN");       // the default table
//     StringTable::lookup("Christmas Day", "holidays"); // "Christmas Day" when "holidays" has no entry
//     StringTable::lookup("To", {}, "mail");            // the mail's "To", "An" in German
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vantro {

// The messages of one compiled gettext catalogue (.mo, either byte order). Plural entries are found
// under their singular key and give their first form; untranslated (empty) entries are left out.
class MessageCatalogue {
public:
    // None when the bytes are not a well-formed catalogue (bad magic or revision, offsets past the end).
    static std::optional<MessageCatalogue> fromBytes(std::string_view bytes);
    // None when the file is missing, unreadable or not a well-formed catalogue.
    static std::optional<MessageCatalogue> fromFile(const std::filesystem::path& path);

    // The translation of `key`, or null.
    const std::string* find(std::string_view key) const;
    std::size_t size() const { return m_messages.size(); }

private:
    std::unordered_map<std::string, std::string> m_messages;
};

class StringTable {
public:
    static constexpr std::string_view kDefaultTable = "vantro";

    // The text of `key` in `table` (the default table when empty), in the device's language; the key
    // itself when no catalogue has it.
    static std::string lookup(std::string_view key, std::string_view table = {});
    // The same, preferring an entry made for `context` (gettext's msgctxt) where one English word has two
    // meanings: the "To" of a mail is "An" in German, the "To" of a date range "Bis".
    static std::string lookup(std::string_view key, std::string_view table, std::string_view context);
    // The key under which a catalogue keeps the entry of `key` made for `context` (gettext's
    // "context\x04key").
    static std::string keyInContext(std::string_view context, std::string_view key);

    // Where the compiled catalogues are: the directory set here, else $VANTRO_LOCALE_DIR, else the
    // build's locale directory.
    static std::filesystem::path localeDirectory();
    // An empty path goes back to the default. Drops the catalogues read so far.
    static void setLocaleDirectory(std::filesystem::path directory);
    // Drops the catalogues read so far, so that changed files are read again.
    static void reload();
};

} // namespace vantro
