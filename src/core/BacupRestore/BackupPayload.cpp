#include "BackupPayload.hpp"

namespace vantro {
namespace {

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
    out.set(kZentrixBackupDate, moment);
    out.set(kBackupDataKeyApplicationName, kBackupApplicationName);
    return payload;
}

bool writeBackupPayload(const std::filesystem::path& file, const BackupPayload& payload) {
    return PropertyList::writeFile(file, payload.dictionary);
}

} // namespace vantro
