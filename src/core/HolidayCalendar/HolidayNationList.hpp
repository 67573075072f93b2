// The user's nation list: the countries and calendars the holiday list shows, in the user's order.
//
// Stored in `holidayNations.db` in the document directory: an XML property list whose root is an array of
// catalogue indexes as decimal texts ("81" is the USA). On first run (no file) the list is the eight
// default nations, with the device region's country put in front when the catalogue has it and the list
// does not, and the file is written at once.
//
// A file that exists but cannot be read as an array leaves the list empty and is never written over:
// `writeDataToFile` refuses for the rest of this list's life, so the file stays as it is. Entries that
// are not texts, or whose value lies outside 0-83, are skipped when reading, so every entry of the list
// names one catalogue country and the sections of the holiday list stay aligned with the engine's lists;
// the others are kept as they are written (" 64" stays " 64", read as 64).
//
//     HolidayNationList list(*HolidayNationList::getDataPath());
//     list.readDataFromFile(names, "ES");        // first run: "73", "81", "79", "22", ...
//     list.nations().push_back("36");
//     list.writeDataToFile();
#pragma once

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

    enum class LoadResult {
        Read,       // the file was there and read
        Created,    // no file: the first-run list was built (and written, unless the write failed)
        Unreadable, // the file was there but could not be read: empty list, nothing will be written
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
    // Writes the whole list atomically. False when the write failed, or when the file was unreadable
    // at load (it is then left alone).
    bool writeDataToFile() const;

    std::vector<std::string>& nations() { return m_nations; }
    const std::vector<std::string>& nations() const { return m_nations; }
    const std::filesystem::path& path() const { return m_path; }
    bool fileWasUnreadable() const { return m_unreadable; }

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_nations;
    bool m_unreadable = false;
};

} // namespace vantro
