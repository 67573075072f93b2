// The period calendar's data file, myGirlsDayData.db in the document directory: the model dictionary
// as an XML property list, readable and writable by its owner only (it is health data, and it is never
// written to a log).
//
//     MyGirlsDayData file(MyGirlsDayData::getDataPath());
//     PlistDictionary d = file.loadView();     // migrated and checked
//     ... change d["history"] ...
//     file.savePCalendarData(d);               // predictions and day lists rebuilt, then written
//
// Reading checks every entry: an array of "input" or "predict", two dates (or the older text form
// "2010-03-01 00:00:00 +0900", turned into dates), a cycle text of digits up to 365, and a period of
// one to 31 days; recorded periods lie in the years 1900 to 2100. A file that is not a property-list
// dictionary, whose "history" is not an array, or that holds an entry failing these checks, is damaged:
// the entries that pass are kept, and `loadView` moves the file aside ("myGirlsDayData.db.damaged")
// before writing what could be read. Day lists that are missing or hold other things than dates are not
// damage, as they derive from "history": `loadView` rebuilds them (and the predictions) and writes them.
#pragma once

#include "Common/Files/PropertyList.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vantro {

// The disclaimer has been shown: registered "NO", set to "YES".
inline constexpr const char* kDefaultPCalendarWarningMessageSigned = "kDefaultPCalendarWarningMessageSigned";

class MyGirlsDayData {
public:
    static constexpr std::string_view kFileName = "myGirlsDayData.db";

    struct Contents {
        PlistDictionary data;
        bool exists = false;        // there was a file
        bool migrated = false;      // string dates were turned into dates
        bool damaged = false;       // something could not be read (and was left out)
        bool needsDayLists = false; // the day lists are missing or hold other things than dates
    };

    // <document directory>/myGirlsDayData.db.
    static std::optional<std::filesystem::path> getDataPath();
    // The date of the older text form ("2010-03-01 00:00:00 +0900"); none for any other text.
    static std::optional<Instant> dateWithString(std::string_view text);
    // Whether an entry may stand in "history" (see above).
    static bool isAcceptableEntry(const PlistValue& entry);

    // No path: nothing is read or written.
    explicit MyGirlsDayData(std::optional<std::filesystem::path> path) : m_path(std::move(path)) {}

    // Reads and checks the file; writes nothing.
    Contents read() const;
    // Checks a file's text as `read` does (`exists` is true).
    static Contents contentsOf(std::string_view xml);
    // Reads the file as the calendar screen does: a migrated file is written back at once (`stringToDate`),
    // missing day lists are rebuilt and written, a damaged file is first moved aside. An empty dictionary
    // when there is no file.
    PlistDictionary loadView();
    // Writes `d` atomically with mode 0600. False when the write failed, or when a damaged file could
    // not be moved aside (it is then left alone).
    bool writeData(const PlistDictionary& d);
    // Rebuilds the predictions and day lists of `d` and writes it.
    bool savePCalendarData(PlistDictionary& d);

    // After `loadView`: the file was damaged, and where it was kept (none when it could not be moved).
    bool wasDamaged() const { return m_damaged; }
    const std::optional<std::filesystem::path>& keptAsidePath() const { return m_keptAside; }
    const std::optional<std::filesystem::path>& path() const { return m_path; }

private:
    static Contents contentsOfRoot(std::optional<PlistValue> root);

    std::optional<std::filesystem::path> m_path;
    bool m_damaged = false;
    bool m_needsKeepAside = false;
    std::optional<std::filesystem::path> m_keptAside;
};

} // namespace vantro
