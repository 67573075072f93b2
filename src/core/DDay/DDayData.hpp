// The Days Until list and its pictures, kept in the document directory.
//
// DDayData.db is an XML property list whose root is an array of entries in list order (index 0 is the
// top of the list), each a dictionary:
//
//     kKeyForDDayTitle          string  the day's name as typed (may be empty)
//     kKeyForDDayDate           date    the day (only its calendar day counts)
//     kKeyForDDayImageFilename  string  the entry's picture in the document directory, "" for none
//
// A picture is a PNG file named "ddayimage" + the local time of its creation as "YYYY-MM-DDhhmmss",
// without extension. The list is written whole and atomically after every change; a picture is written
// (atomically) before the entry that names it.
//
// Without a file the list is the default one (Valentine's Day, no picture), written at once. A file that
// cannot be read as such a list (not an array, an entry of the wrong kind) is kept aside under a name no
// later copy reuses; the entries that could be read stay and are written as the new list. When it cannot
// be moved, nothing is ever written over it.
//
// Picture names from the file are used only as plain names beginning with "ddayimage" in the document
// directory; any other name counts as no picture and its file is never written or deleted. A picture is
// read only as a regular file of at most kMaxPictureFileBytes lying in the folder itself: a link, a FIFO
// or a device counts as no picture, and reading never waits.
//
// Reading the list whole also removes the pictures an interrupted save left behind: a "ddayimage..."
// regular file that no entry names (nor a damaged copy kept aside) and that is older than the list file.
//
//     DDayData data(documentsDirectory());
//     data.readDataFromFile();                                  // or the default list, written
//     data.insertDDay("Exam", CommonUI::dateFrom(now(), 10), png);
//     data.moveItem(2, 0);
//     data.deleteItemAtIndexPath(0);                            // and its picture file
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantro {

struct DDayEntry {
    std::string title;
    Instant date;
    std::string imageFilename; // "" for none
    friend bool operator==(const DDayEntry&, const DDayEntry&) = default;
};

class DDayData {
public:
    static constexpr std::string_view kFileName = "DDayData.db";
    static constexpr std::string_view kKeyForDDayTitle = "kKeyForDDayTitle";
    static constexpr std::string_view kKeyForDDayDate = "kKeyForDDayDate";
    static constexpr std::string_view kKeyForDDayImageFilename = "kKeyForDDayImageFilename";
    static constexpr std::string_view kImagePrefix = "ddayimage";
    static constexpr std::string_view kDefaultTitle = "Valentine's Day";
    // Far above a 480 x 480 PNG.
    static constexpr std::size_t kMaxPictureFileBytes = 16 * 1024 * 1024;

    enum class LoadResult {
        Read,    // the file was read whole
        Created, // there was no file: the default list (written unless the write failed)
        Damaged, // the file could not be read whole: see keptAside()
    };

    // What a file holds, without writing anything.
    struct Contents {
        LoadResult result;
        std::vector<DDayEntry> entries; // the default list when Created; the readable entries when Damaged
    };

    using Clock = std::function<Instant()>;

    // `folder` is the document directory; the clock gives "now" for the default list and picture names.
    explicit DDayData(std::filesystem::path folder, Clock clock = now);

    // 14 February (00:00) of today's year, or of the next year once 13 February has passed.
    static Instant defaultDate(Instant today);
    static std::vector<DDayEntry> createNewDatabase(Instant today);
    // Reads the list at `path`; never writes.
    static Contents readContents(const std::filesystem::path& path, Instant today);
    // The list in a file's text (Read or Damaged).
    static Contents contentsOf(std::string_view xml);
    // The file's text of a list.
    static std::optional<std::string> textOf(const std::vector<DDayEntry>& entries);
    // "ddayimage2010-02-14093005" for an instant (local time).
    static std::string imageFilenameAt(Instant time);
    // Whether a name from the file may be used as a picture file.
    static bool isPictureName(std::string_view fileName);
    // The bytes of the picture `fileName` in `folder`: a regular file in the folder itself (no link
    // followed), within the limit; none otherwise.
    static std::optional<std::string> readPictureFile(const std::filesystem::path& folder,
                                                      std::string_view fileName);

    std::filesystem::path getDataPath() const;
    // The path of a picture file; none for a name that is not a plain "ddayimage..." name.
    std::optional<std::filesystem::path> getImagePath(std::string_view fileName) const;
    // A new picture name from the clock: the first one from now on, a second at a time, that names no
    // existing file. None when every name of the next day is taken.
    std::optional<std::string> getImageFilename() const;
    // The picture file of an entry, when it names one (the file may still be missing).
    std::optional<std::filesystem::path> imagePathAtIndex(std::size_t index) const;
    // The bytes of the entry's picture (see readPictureFile); none when it has none.
    std::optional<std::string> pictureAtIndex(std::size_t index) const;

    // Reads DDayData.db into the list, or creates the default list and writes it. A list read whole
    // removes the orphaned pictures (see removeOrphanPictures).
    LoadResult readDataFromFile();
    // Removes each regular file "ddayimage..." of the folder that no entry of the list names, that no copy
    // of a damaged list kept aside mentions, and that was last changed before the list file; never any
    // other file. The number removed.
    std::size_t removeOrphanPictures() const;

    // Each change below writes the list; false when a write failed (the list in memory has changed).
    // `png` holds the bytes of a picture, or none.
    // Writes the picture under a new name and puts the entry at the top of the list.
    bool insertDDay(std::string title, Instant date, const std::optional<std::string>& png);
    // With a picture: written over the entry's own file (a new one when it has none); without: the
    // entry's file is deleted and its name cleared.
    bool replaceDDay(std::string title, Instant date, const std::optional<std::string>& png,
                     std::size_t index);
    // Title and date only: the entry's picture name and file stay as they are.
    bool replaceDDayKeepingPicture(std::string title, Instant date, std::size_t index);
    // Removes the entry and deletes its picture file.
    bool deleteItemAtIndexPath(std::size_t index);
    bool moveItem(std::size_t from, std::size_t to);
    // Writes the whole list atomically; false when it failed or the list is read-only.
    bool saveData();

    const std::vector<DDayEntry>& ddayArray() const { return m_entries; }
    std::size_t count() const { return m_entries.size(); }
    // Where an unreadable file was moved; none when it could not be moved (the list is then never
    // written) or nothing was damaged.
    const std::optional<std::filesystem::path>& keptAside() const { return m_keptAside; }
    // True while an unreadable file stays in place: nothing is written.
    bool isReadOnly() const { return m_readOnly; }

private:
    // Writes a picture under the given name; false when the write failed.
    bool writePicture(const std::string& fileName, const std::string& png) const;
    void deletePicture(std::string_view fileName) const;

    std::filesystem::path m_folder;
    Clock m_clock;
    std::vector<DDayEntry> m_entries;
    std::optional<std::filesystem::path> m_keptAside;
    bool m_readOnly = false;
};

} // namespace vantro
