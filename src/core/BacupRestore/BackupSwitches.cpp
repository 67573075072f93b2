/*
 * Stores and reads the five backup switches as Booleans in the preference store. Defaults are
 * registered first and reads give the current values. Every change goes back through switchOnOff,
 * which keeps the photographs switch off while the Days Until switch is off.
 */
#include "BackupSwitches.hpp"

namespace vantro {

void registerBackupDefaults(PreferenceStore& store) {
    for (const char* key :
         {kDefaultBackupAndRestoreTransferCurrencyList, kDefaultBackupAndRestoreTransferDaysUntil,
          kDefaultBackupAndRestoreTransferPhoto, kDefaultBackupAndRestoreTransferHolidayList,
          kDefaultBackupAndRestoreTransferPCalendar}) {
        store.registerDefault(key, "YES");
    }
    store.synchronize();
}

BackupSwitches readBackupSwitches(const PreferenceStore& store) {
    BackupSwitches switches;
    switches.currencyList = store.boolForKey(kDefaultBackupAndRestoreTransferCurrencyList);
    switches.daysUntil = store.boolForKey(kDefaultBackupAndRestoreTransferDaysUntil);
    switches.photo = store.boolForKey(kDefaultBackupAndRestoreTransferPhoto);
    switches.holidayList = store.boolForKey(kDefaultBackupAndRestoreTransferHolidayList);
    switches.pCalendar = store.boolForKey(kDefaultBackupAndRestoreTransferPCalendar);
    return switches;
}

BackupSwitches switchOnOff(BackupSwitches switches, PreferenceStore& store) {
    // The photo switch is cleared before anything is stored, so this function never writes photo
    // on with Days Until off. The argument is taken by value, so callers must use the returned
    // copy.
    if (!switches.daysUntil) {
        switches.photo = false;
    }
    store.setBool(kDefaultBackupAndRestoreTransferCurrencyList, switches.currencyList);
    store.setBool(kDefaultBackupAndRestoreTransferDaysUntil, switches.daysUntil);
    store.setBool(kDefaultBackupAndRestoreTransferPhoto, switches.photo);
    store.setBool(kDefaultBackupAndRestoreTransferHolidayList, switches.holidayList);
    store.setBool(kDefaultBackupAndRestoreTransferPCalendar, switches.pCalendar);
    store.synchronize();
    return switches;
}

} // namespace vantro
