// The backup payload: an XML property list dictionary carrying the switched-on data files as they are
// on disk, the moment of the backup and the application's name.
//
//     BackupPayload payload = makeBackupPayload(readBackupSwitches(store), documentsDirectory(), now());
//     if (!writeBackupPayload(documentsDirectory() / id, payload)) { /* fail, send nothing */ }
//     payload.daysUntilList;                                      // for the photographs of the upload
//     ... upload ...
//     removeBackupPayload(documentsDirectory() / id);             // once the upload has ended
//
// The payload holds the period history: its file is readable by the owner only and lives only while it
// is uploaded.
#pragma once

#include "BackupSwitches.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/PropertyList.hpp"

#include <filesystem>
#include <optional>

namespace vantro {

inline constexpr const char* kBackupDataKeyCurrencyList = "kBackupDataKeyCurrencyList";
inline constexpr const char* kBackupDataKeyDaysUntilList = "kBackupDataKeyDaysUntilList";
inline constexpr const char* kBackupDataKeyHolidaysList = "kBackupDataKeyHolidaysList";
inline constexpr const char* kBackupDataKeyPCalendarDictionary = "kBackupDataKeyPCalendarDictionary";
inline constexpr const char* kZentrixBackupDate = "kZentrixBackupDate";
inline constexpr const char* kBackupDataKeyApplicationName = "kBackupDataKeyApplicationName";
inline constexpr const char* kBackupApplicationName = "Zentrix";

inline constexpr const char* kBackupCurrencyFile = "currencyCodesData.db";
inline constexpr const char* kBackupDaysUntilFile = "DDayData.db";
inline constexpr const char* kBackupHolidaysFile = "holidayNations.db";
inline constexpr const char* kBackupPCalendarFile = "myGirlsDayData.db";

struct BackupPayload {
    PlistDictionary dictionary;
    // The Days Until list that went into the payload; none when it was switched off or unreadable.
    std::optional<PlistArray> daysUntilList;
};

// Reads each switched-on file from the folder; a file that is missing, unreadable, or whose root is not
// of the kind the payload carries (an array; a dictionary for the period calendar) leaves its key out.
// Nothing is written.
BackupPayload makeBackupPayload(const BackupSwitches& switches, const std::filesystem::path& documents,
                                Instant moment);

// Writes the payload atomically with permissions 0600; false on failure (nothing may be uploaded then).
// A symbolic link of that name is replaced, never written through.
bool writeBackupPayload(const std::filesystem::path& file, const BackupPayload& payload);
// Removes the payload file (a regular file or a link of that name, nothing else).
void removeBackupPayload(const std::filesystem::path& file);

} // namespace vantro
