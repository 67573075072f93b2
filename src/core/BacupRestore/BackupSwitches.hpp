// The five backup switches: what a backup carries, kept in the preference store.
//
//     registerBackupDefaults(store);                 // all "YES", then the store is synchronised
//     BackupSwitches on = readBackupSwitches(store);
//     on.daysUntil = false;
//     on = switchOnOff(on, store);                   // photos off too; all five stored
#pragma once

#include "Common/Settings/PreferenceStore.hpp"

namespace vantro {

inline constexpr const char* kDefaultBackupAndRestoreTransferCurrencyList =
    "kDefaultBackupAndRestoreTransferCurrencyList";
inline constexpr const char* kDefaultBackupAndRestoreTransferDaysUntil =
    "kDefaultBackupAndRestoreTransferDaysUntil";
inline constexpr const char* kDefaultBackupAndRestoreTransferPhoto = "kDefaultBackupAndRestoreTransferPhoto";
inline constexpr const char* kDefaultBackupAndRestoreTransferHolidayList =
    "kDefaultBackupAndRestoreTransferHolidayList";
inline constexpr const char* kDefaultBackupAndRestoreTransferPCalendar =
    "kDefaultBackupAndRestoreTransferPCalendar";

struct BackupSwitches {
    bool currencyList = true;
    bool daysUntil = true;
    bool photo = true; // only together with the Days Until list
    bool holidayList = true;
    bool pCalendar = true;

    // The photographs switch can be touched only while the Days Until switch is on.
    bool photoEnabled() const { return daysUntil; }
    friend bool operator==(const BackupSwitches&, const BackupSwitches&) = default;
};

// Registers the five keys as "YES" and synchronises the store.
void registerBackupDefaults(PreferenceStore& store);
BackupSwitches readBackupSwitches(const PreferenceStore& store);

// After any switch changed: with the Days Until switch off the photographs switch goes off; then all five
// are stored as Booleans. Returns the switches as they now stand.
BackupSwitches switchOnOff(BackupSwitches switches, PreferenceStore& store);

} // namespace vantro
