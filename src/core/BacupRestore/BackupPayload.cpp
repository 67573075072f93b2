/*
 * Builds, writes and removes the backup file. makeBackupPayload reads each switched-on data file
 * from the documents folder into one property-list dictionary and adds the moment and the
 * application name. writeBackupPayload serialises it to XML and replaces the file atomically.
 * removeBackupPayload deletes it once the upload is over.
 */
#include "BackupPayload.hpp"

#include "Common/Files/AtomicFile.hpp"

#include <system_error>

namespace vantro {
namespace {

// Parses the whole file; a parse failure or a root of another kind gives none, and the caller then
// leaves that key out.
std::optional<PlistValue> readKind(const std::filesystem::path& file, PlistValue::Kind kind) {
    auto content = PropertyList::readFile(file);
    if (!content || !content->is(kind)) {
        return std::nullopt;
    }
    return content;
}

} // namespace

BackupPayload makeBackupPayload(const BackupSwitches& switches, const std::filesystem::path& documents,
                                Instant moment) {
    BackupPayload payload;
    PlistDictionary& out = payload.dictionary;
    using Kind = PlistValue::Kind;
    if (switches.currencyList) {
        if (auto list = readKind(documents / kBackupCurrencyFile, Kind::Array)) {
            out.set(kBackupDataKeyCurrencyList, std::move(*list));
        }
    }
    if (switches.daysUntil) {
        if (auto list = readKind(documents / kBackupDaysUntilFile, Kind::Array)) {
            // Copied before the move below empties the list, so the payload keeps the Days Until
            // entries for the photographs.
            payload.daysUntilList = *list->asArray();
            out.set(kBackupDataKeyDaysUntilList, std::move(*list));
        }
    }
    if (switches.holidayList) {
        if (auto list = readKind(documents / kBackupHolidaysFile, Kind::Array)) {
            out.set(kBackupDataKeyHolidaysList, std::move(*list));
        }
    }
    if (switches.pCalendar) {
        if (auto data = readKind(documents / kBackupPCalendarFile, Kind::Dictionary)) {
            out.set(kBackupDataKeyPCalendarDictionary, std::move(*data));
        }
    }
    // The date and the application name are always set, even when every switch is off.
    out.set(kZentrixBackupDate, moment);
    out.set(kBackupDataKeyApplicationName, kBackupApplicationName);
    return payload;
}

bool writeBackupPayload(const std::filesystem::path& file, const BackupPayload& payload) {
    namespace fs = std::filesystem;
    const std::optional<std::string> xml = PropertyList::toXml(PlistValue(payload.dictionary));
    if (!xml) {
        return false;
    }
    std::error_code ec;
    // symlink_status does not follow the link; the link is removed first so the write creates a
    // file of that name. Errors are collected in ec and ignored here.
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        fs::remove(file, ec);
    }
    return writeFileAtomically(file, *xml, fs::perms::owner_read | fs::perms::owner_write);
}

void removeBackupPayload(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Only a regular file or a link of that name is removed; a directory or any other type is left
    // alone.
    const fs::file_type type = fs::symlink_status(file, ec).type();
    if (type == fs::file_type::regular || type == fs::file_type::symlink) {
        fs::remove(file, ec);
    }
}

} // namespace vantro
