// The user's nation list: the countries and calendars the holiday list shows, in the user's order.
//
// Stored in `holidayNations.db` in the document directory: an XML property list whose root is an array of
// catalogue indexes as decimal texts ("81" is the USA). On first run (no file) the list is the eight
// default nations, with the device region's country put in front when the catalogue has it and the list
// does not, and the file is written at once.
//
// Entries are decimal texts, or integers written by other programs (<integer>81</integer> is read as
// "81"). Entries that name no catalogue country (values outside 0-83, other kinds) are skipped when
// reading, so every entry of the list names one catalogue country and the sections of the holiday list
// stay aligned with the engine's lists; texts are kept as they are written (" 64" stays " 64", read as
// 64).
//
// Nothing the file held is lost without a copy: a file that cannot be read as an array (or holds more
// than `kMaxEntries` entries) leaves the list empty, and a file with skipped entries loses them when written
// back, so in both cases the first write moves the old file aside (`keepAside`, which tells the user) before
// the list is written. When that move fails, nothing is written. A list that is still what the file holds
// is not written again (the holiday list writes it each time it appears).
//
//     HolidayNationList list(*HolidayNationList::getDataPath());
//     list.readDataFromFile(names, "ES");        // first run: "73", "81", "79", "22", ...
//     list.nations().push_back("36");
//     list.writeDataToFile();
#pragma once

#include "Common/Files/LastStored.hpp"
#include "Common/Files/PropertyList.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

class HolidayNationList {
public:
    static constexpr std::string_view kFileName = "holidayNations.db";
    // The screens make at most one entry per catalogue country; a file with more entries than this
    // (written elsewhere) would take the holiday list too long to compute, and is refused as damaged.
    // The list shows any number of rows at once; this bounds the work, not the table.
    static constexpr std::size_t kMaxEntries = 4096;

    enum class LoadResult {
        Read,       // the file was there and read
        Created,    // no file: the first-run list was built (and written, unless the write failed)
        Unreadable, // the file was there but could not be read: empty list, the file goes aside at the
                    // first write
    };

    explicit HolidayNationList(std::filesystem::path path);

    // <document directory>/holidayNations.db.
    static std::optional<std::filesystem::path> getDataPath();

    // The first-run list for a device region ("KR", "ES", or empty).
    static std::vector<std::string> defaultNations(const NationNamesForHoliday& names,
                                                   std::string_view region);

    // The catalogue index a list entry names, or none for a text that names none (not decimal, or
    // outside 0-83).
    static std::optional<int> catalogueIndex(std::string_view entry);

    LoadResult readDataFromFile(const NationNamesForHoliday& names, std::string_view region);
    // Writes the whole list atomically, keeping a damaged or partly skipped file aside first; nothing when
    // the file is there and holds the list as it is. False when the write failed, or when the file could
    // not be kept aside (it is then left alone).
    bool writeDataToFile();

    // The list entry of a file element: its text, or the decimal text of an integer; none for an
    // element that names no catalogue country.
    static std::optional<std::string> entryText(const PlistValue& item);

    std::vector<std::string>& nations() { return m_nations; }
    const std::vector<std::string>& nations() const { return m_nations; }
    const std::filesystem::path& path() const { return m_path; }
    bool fileWasUnreadable() const { return m_unreadable; }

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_nations;
    bool m_unreadable = false;
    bool m_keepAside = false;
    // The list exactly as the file holds it, once read (texts only) or written.
    LastStored<std::vector<std::string>> m_stored;
};

} // namespace vantro
