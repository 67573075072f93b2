/*
 * Keeps the Days Until list as a property-list file of dictionaries in one folder, and each
 * entry's picture as a separate file named after the moment it was saved. `readDataFromFile` reads
 * the list, creates it or sets it aside, and may prune pictures the list does not name. Each edit
 * method changes `m_entries`, then `saveData` writes the whole list. A picture is written before
 * the list that names it, and an old picture is deleted only after a successful save. While the
 * data is read-only, neither the list nor pictures are written.
 */
#include "DDay/DDayData.hpp"

#include "Common/Files/AtomicFile.hpp"
#include "Common/Files/DamagedFile.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Files/RegularFile.hpp"
#include "Common/Text/StringTable.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace vantro {
namespace {

constexpr int kSecondsPerDay = 86400;

// Pads with zeros on the left up to `width`: 7 at width 2 gives "07"; a wider value is not cut.
void appendPadded(std::string& out, int value, int width) {
    std::array<char, 16> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view digits(buffer.data(),
                                  error == std::errc() ? static_cast<std::size_t>(end - buffer.data()) : 0);
    for (int i = static_cast<int>(digits.size()); i < width; ++i) {
        out += '0';
    }
    out += digits;
}

bool pathExists(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link, even a broken one, counts as present. Any
    // error other than not-found also counts as present.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// One entry of the file; none when it is not a dictionary with these kinds of values. A missing title or
// picture name reads as the empty text; the date must be there.
std::optional<DDayEntry> entryFrom(const PlistValue& value) {
    const PlistDictionary* dictionary = value.asDictionary();
    if (dictionary == nullptr) {
        return std::nullopt;
    }
    DDayEntry entry;
    // A missing title is allowed, but a title of another kind rejects the whole entry.
    if (const PlistValue* title = dictionary->get(DDayData::kKeyForDDayTitle)) {
        const auto text = title->asString();
        if (!text) {
            return std::nullopt;
        }
        entry.title = *text;
    }
    const PlistValue* date = dictionary->get(DDayData::kKeyForDDayDate);
    // Without a value of date kind under the date key, the entry is rejected.
    const auto instant = date != nullptr ? date->asDate() : std::nullopt;
    if (!instant) {
        return std::nullopt;
    }
    entry.date = *instant;
    if (const PlistValue* name = dictionary->get(DDayData::kKeyForDDayImageFilename)) {
        const auto text = name->asString();
        if (!text) {
            return std::nullopt;
        }
        entry.imageFilename = *text;
    }
    return entry;
}

PlistValue plistFrom(const std::vector<DDayEntry>& entries) {
    PlistArray array;
    array.reserve(entries.size());
    for (const DDayEntry& entry : entries) {
        PlistDictionary dictionary;
        // Every entry writes all three keys, even when the title or the picture name is empty.
        dictionary.set(std::string(DDayData::kKeyForDDayTitle), entry.title);
        dictionary.set(std::string(DDayData::kKeyForDDayDate), entry.date);
        dictionary.set(std::string(DDayData::kKeyForDDayImageFilename), entry.imageFilename);
        array.emplace_back(std::move(dictionary));
    }
    return PlistValue(std::move(array));
}

DDayData::Contents contentsFrom(const std::optional<PlistValue>& root) {
    const PlistArray* array = root ? root->asArray() : nullptr;
    if (array == nullptr) {
        // A file that cannot be read or parsed, or a root that is not an array, gives Damaged with
        // no entries.
        return {DDayData::LoadResult::Damaged, {}};
    }
    DDayData::Contents contents{DDayData::LoadResult::Read, {}};
    contents.entries.reserve(array->size());
    for (const PlistValue& item : *array) {
        if (auto entry = entryFrom(item)) {
            contents.entries.push_back(std::move(*entry));
        } else {
            // One bad item marks the whole list Damaged, but the good items are still kept, in
            // order.
            contents.result = DDayData::LoadResult::Damaged;
        }
    }
    return contents;
}

} // namespace

DDayData::DDayData(std::filesystem::path folder, Clock clock)
    : m_folder(std::move(folder)), m_clock(clock ? std::move(clock) : Clock(now)) {}

Instant DDayData::defaultDate(Instant today) {
    const DayFields f = fieldsOf(dayOf(today));
    // Gives the coming 14 February. On 10 or 13 February it is this year's; from 14 February on it
    // is next year's.
    const int year = f.month > 2 || (f.month == 2 && f.day > 13) ? f.year + 1 : f.year;
    return startOfDay(makeDay(year, 2, 14));
}

std::vector<DDayEntry> DDayData::createNewDatabase(Instant today) {
    // The sample is named in the user's language when it is made (a holiday name, so in that table).
    return {DDayEntry{StringTable::lookup(kDefaultTitle, "holidays"), defaultDate(today), ""}};
}

DDayData::Contents DDayData::readContents(const std::filesystem::path& path, Instant today) {
    // Only an absent path gets a new sample list. Any path that exists is parsed, and a failed
    // parse comes back as Damaged.
    if (!pathExists(path)) {
        return {LoadResult::Created, createNewDatabase(today)};
    }
    return contentsFrom(PropertyList::readFile(path));
}

DDayData::Contents DDayData::contentsOf(std::string_view xml) {
    return contentsFrom(PropertyList::parse(xml));
}

std::optional<std::string> DDayData::textOf(const std::vector<DDayEntry>& entries) {
    return PropertyList::toXml(plistFrom(entries));
}

std::string DDayData::imageFilenameAt(Instant time) {
    const LocalTime t = localTimeOf(time);
    std::string name(kImagePrefix);
    // At 09:07:03 on 5 March the name is the prefix, the four-digit year, "-03-05", then "090703"
    // with no separator after the day.
    appendPadded(name, t.year, 4);
    name += '-';
    appendPadded(name, t.month, 2);
    name += '-';
    appendPadded(name, t.day, 2);
    appendPadded(name, t.hour, 2);
    appendPadded(name, t.minute, 2);
    appendPadded(name, t.second, 2);
    return name;
}

bool DDayData::isPictureName(std::string_view fileName) {
    return fileName.starts_with(kImagePrefix) && isPlainFileName(fileName);
}

std::filesystem::path DDayData::getDataPath() const {
    return m_folder / std::string(kFileName);
}

std::optional<std::filesystem::path> DDayData::getImagePath(std::string_view fileName) const {
    if (!isPictureName(fileName)) {
        return std::nullopt;
    }
    return pathInFolder(m_folder, fileName);
}

std::optional<std::string> DDayData::getImageFilename() const {
    // The clock is read once, and the loop steps through the seconds that follow it.
    const Instant start = m_clock();
    // Two pictures saved within one second: the later one takes the next free second.
    for (int second = 0; second < kSecondsPerDay; ++second) {
        std::string name = imageFilenameAt(Instant{start.seconds + second});
        if (!pathExists(m_folder / name)) {
            return name;
        }
    }
    // When a whole day of names is taken, no name is given, and the callers store the entry
    // without a picture.
    return std::nullopt;
}

std::optional<std::string> DDayData::readPictureFile(const std::filesystem::path& folder,
                                                     std::string_view fileName) {
    // The name is checked before any path is formed.
    if (!isPictureName(fileName)) {
        return std::nullopt;
    }
    return readRegularFile(folder / std::string(fileName), kMaxPictureFileBytes, FileLinks::Refuse);
}

std::optional<std::string> DDayData::pictureAtIndex(std::size_t index) const {
    // An entry without a picture gives none without touching the disk.
    if (index >= m_entries.size() || m_entries[index].imageFilename.empty()) {
        return std::nullopt;
    }
    return readPictureFile(m_folder, m_entries[index].imageFilename);
}

std::size_t DDayData::removeOrphanPictures() const {
    struct stat list {};
    // Without a regular list file nothing is removed, since the list's modification time is the
    // cut-off below.
    if (::lstat(getDataPath().c_str(), &list) != 0 || !S_ISREG(list.st_mode)) {
        return 0;
    }
    std::set<std::string, std::less<>> named;
    for (const DDayEntry& entry : m_entries) {
        named.insert(entry.imageFilename);
    }
    // A copy of a damaged list kept aside may still be mended by hand: the pictures it mentions stay.
    std::vector<std::string> keptCopies;
    // Set-aside copies are found by the list's name followed by ".damaged" and any ending. Their
    // raw bytes are searched as text.
    const std::string keptPrefix = std::string(kFileName) + ".damaged";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(keptPrefix)) {
            if (auto bytes = readRegularFile(it->path())) {
                keptCopies.push_back(std::move(*bytes));
            }
        }
    }
    const auto mentionedAside = [&keptCopies](const std::string& name) {
        return std::any_of(keptCopies.begin(), keptCopies.end(),
                           [&name](const std::string& copy) { return copy.find(name) != std::string::npos; });
    };
    std::size_t removed = 0;
    for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A picture stays when the list names it or when any set-aside copy contains its name
        // anywhere in its bytes.
        if (!isPictureName(name) || named.contains(name) || mentionedAside(name)) {
            continue;
        }
        struct stat picture {};
        if (::lstat(it->path().c_str(), &picture) != 0 || !S_ISREG(picture.st_mode)) {
            continue;
        }
        // Only pictures strictly older than the list's last write are removed. A picture written
        // by insertDDay or replaceDDay just before a save that failed therefore stays until the
        // list is written again.
        const bool older =
            picture.st_mtim.tv_sec < list.st_mtim.tv_sec ||
            (picture.st_mtim.tv_sec == list.st_mtim.tv_sec && picture.st_mtim.tv_nsec < list.st_mtim.tv_nsec);
        std::error_code removeError;
        // A failed removal is skipped and not counted.
        if (older && std::filesystem::remove(it->path(), removeError)) {
            ++removed;
        }
    }
    return removed;
}

std::optional<std::filesystem::path> DDayData::imagePathAtIndex(std::size_t index) const {
    if (index >= m_entries.size() || m_entries[index].imageFilename.empty()) {
        return std::nullopt;
    }
    // A stored name that fails the picture-name check gives none.
    return getImagePath(m_entries[index].imageFilename);
}

DDayData::LoadResult DDayData::readDataFromFile() {
    // State from an earlier read is cleared first, so a good read after a damaged one makes the
    // data writable again.
    m_keptAside.reset();
    m_readOnly = false;
    const std::filesystem::path path = getDataPath();
    Contents contents = readContents(path, m_clock());
    m_entries = std::move(contents.entries);
    switch (contents.result) {
    case LoadResult::Read:
        // Pruning follows only a clean read, never one where entries may have been dropped as
        // damaged.
        removeOrphanPictures();
        break;
    case LoadResult::Created:
        // The new sample list is written at once; a failed write is not reported here.
        saveData();
        break;
    case LoadResult::Damaged:
        // If the damaged file could be set aside, the readable entries are written in its place.
        // Otherwise the data goes read-only while the file still exists, so the file is not
        // overwritten.
        m_keptAside = keepAside(path);
        if (m_keptAside) {
            saveData();
        } else {
            m_readOnly = pathExists(path);
        }
        break;
    }
    return contents.result;
}

bool DDayData::writePicture(const std::string& fileName, const std::string& png) const {
    if (m_readOnly) {
        return false; // no picture without a list that names it
    }
    const auto path = getImagePath(fileName);
    // A name that getImagePath refuses writes nothing and gives false.
    return path && writeFileAtomically(*path, png);
}

void DDayData::deletePicture(std::string_view fileName) const {
    if (const auto path = getImagePath(fileName)) {
        std::error_code ec;
        std::filesystem::remove(*path, ec);
    }
}

bool DDayData::insertDDay(std::string title, Instant date, const std::optional<std::string>& png) {
    std::string fileName;
    bool written = true;
    if (png) {
        const auto name = getImageFilename();
        // If the picture cannot be written, the entry is still inserted without a picture, and the
        // method returns false.
        written = name && writePicture(*name, *png);
        if (written) {
            fileName = *name;
        }
    }
    // New entries go to the top of the list.
    m_entries.insert(m_entries.begin(), DDayEntry{std::move(title), date, std::move(fileName)});
    return saveData() && written;
}

bool DDayData::replaceDDay(std::string title, Instant date, const std::optional<std::string>& png,
                           std::size_t index) {
    if (index >= m_entries.size()) {
        return false;
    }
    std::string fileName = m_entries[index].imageFilename;
    std::string removed;
    bool written = true;
    if (png) {
        // A missing or foreign stored name gets a new picture name; an existing picture name is
        // written over in place.
        if (!isPictureName(fileName)) {
            const auto name = getImageFilename();
            fileName = name.value_or("");
        }
        written = !fileName.empty() && writePicture(fileName, *png);
        // If the write failed and the old name was not a usable picture name, the entry keeps no
        // picture. If the old name was usable, it is kept.
        if (!written && !getImagePath(m_entries[index].imageFilename)) {
            fileName.clear();
        }
    } else {
        // With no picture given, the entry loses its picture, and the old file is deleted after
        // the save.
        removed = std::exchange(fileName, std::string());
    }
    m_entries[index] = DDayEntry{std::move(title), date, std::move(fileName)};
    const bool saved = saveData();
    // The list no longer names the picture before it goes.
    if (saved && !removed.empty()) {
        deletePicture(removed);
    }
    return saved && written;
}

bool DDayData::replaceDDayKeepingPicture(std::string title, Instant date, std::size_t index) {
    if (index >= m_entries.size()) {
        return false;
    }
    // The picture name and the picture file are left as they are.
    m_entries[index].title = std::move(title);
    m_entries[index].date = date;
    return saveData();
}

bool DDayData::deleteItemAtIndexPath(std::size_t index) {
    if (index >= m_entries.size()) {
        return false;
    }
    const std::string fileName = m_entries[index].imageFilename;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    // If the save fails, the entry is already gone from memory but its picture file stays.
    const bool saved = saveData();
    // The list no longer names the picture before it goes.
    if (saved && !fileName.empty()) {
        deletePicture(fileName);
    }
    return saved;
}

bool DDayData::moveItem(std::size_t from, std::size_t to) {
    if (from >= m_entries.size() || to >= m_entries.size()) {
        return false;
    }
    // `to` indexes the list after the removal: moving 0 to 2 in A, B, C gives B, C, A.
    DDayEntry entry = std::move(m_entries[from]);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(from));
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(to), std::move(entry));
    return saveData();
}

bool DDayData::saveData() {
    // A read-only list is never written, so a damaged file that could not be set aside stays on
    // disk as it is.
    if (m_readOnly) {
        return false;
    }
    return PropertyList::writeFile(getDataPath(), plistFrom(m_entries));
}

} // namespace vantro
