/*
 * Reads, checks and writes the period calendar's property-list file. read and contentsOf share
 * contentsOfRoot, which migrates text dates, drops entries failing isAcceptableEntry and flags
 * damage. loadView acts on that: it rebuilds day lists when needed and moves a damaged file aside
 * or writes back what was recovered. m_needsKeepAside, set by loadView, makes the next writeData
 * move a damaged file aside before overwriting it, or refuse to write.
 */
#include "MyGirlsDay/MyGirlsDayData.hpp"

#include "Common/Files/DamagedFile.hpp"
#include "Common/Files/Documents.hpp"
#include "MyGirlsDay/pCalendarUtil.hpp"

#include <algorithm>

namespace vantro {

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// The number of exactly `width` digits at `text[at]`.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t width) {
    // Exactly width digits, no sign; running past the end gives none. The widths used here are at
    // most 4, so the value cannot overflow.
    if (at + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isYearInRange(Instant date) {
    const int year = fieldsOf(dayOf(date)).year;
    return year >= pcalendar::kFirstYear && year <= pcalendar::kLastYear;
}

// Replaces string dates in elements 1 and 2 of an entry; true when one was replaced.
bool migrateEntry(PlistValue& entry) {
    PlistArray* array = entry.asArray();
    bool changed = false;
    // Only start and end (elements 1 and 2) are touched; a text that does not parse stays text,
    // for isAcceptableEntry to judge.
    for (std::size_t i = 1; array != nullptr && i <= 2 && i < array->size(); ++i) {
        if (const auto text = (*array)[i].asString()) {
            if (const auto date = MyGirlsDayData::dateWithString(*text)) {
                (*array)[i] = *date;
                changed = true;
            }
        }
    }
    return changed;
}

// Whether the three day lists are there as arrays of dates.
bool hasDayLists(const PlistDictionary& d) {
    for (const std::string_view key :
         {pcalendar::kBleeding, pcalendar::kOvulation, pcalendar::kProbablePregnancy}) {
        const PlistValue* list = d.get(key);
        const PlistArray* array = list != nullptr ? list->asArray() : nullptr;
        // An empty list passes, as all_of is true on no elements.
        if (array == nullptr || !std::all_of(array->begin(), array->end(), [](const PlistValue& day) {
                return day.asDate().has_value();
            })) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<fs::path> MyGirlsDayData::getDataPath() {
    return documentPath(kFileName);
}

std::optional<Instant> MyGirlsDayData::dateWithString(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss ±hhmm
    if (text.size() != 25 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != ' ' || (text[20] != '+' && text[20] != '-')) {
        return std::nullopt;
    }
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    const auto zoneHours = digitsAt(text, 21, 2);
    const auto zoneMinutes = digitsAt(text, 23, 2);
    if (!year || !month || !day || !hour || !minute || !second || !zoneHours || !zoneMinutes ||
        !isValidDate(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 59 || *zoneHours > 23 ||
        *zoneMinutes > 59) {
        return std::nullopt;
    }
    // Local time minus its offset gives UTC: "2010-03-01 00:00:00 +0900" has a zone of 32400 s, so
    // the instant is 2010-02-28 15:00 UTC.
    const double zone = (*zoneHours * 3600.0 + *zoneMinutes * 60.0) * (text[20] == '-' ? -1 : 1);
    const double unix =
        static_cast<double>(makeDay(*year, *month, *day).time_since_epoch().count()) * 86400.0 +
        *hour * 3600.0 + *minute * 60.0 + *second - zone;
    return instantFromUnix(unix);
}

bool MyGirlsDayData::isAcceptableEntry(const PlistValue& value) {
    const auto entry = periodEntry(value);
    if (!entry || (entry->kind != pcalendar::kInput && entry->kind != pcalendar::kPredict) ||
        !isValidCycleText(entry->cycle)) {
        return false;
    }
    const long long length = daysBetween(entry->start, entry->end);
    // A start equal to its end gives length 0 and fails; the upper bound is exclusive.
    if (length < 1 || length >= pcalendar::kMaxPeriodDays) {
        return false;
    }
    // Only recorded entries must lie in the year range; predictions may reach beyond it.
    return !entry->isRecorded() || (isYearInRange(entry->start) && isYearInRange(entry->end));
}

MyGirlsDayData::Contents MyGirlsDayData::read() const {
    Contents contents;
    std::error_code ec;
    // Only a missing entry counts as no file; exists then stays false and data empty.
    if (!m_path || fs::symlink_status(*m_path, ec).type() == fs::file_type::not_found) {
        return contents;
    }
    return contentsOfRoot(PropertyList::readFile(*m_path));
}

MyGirlsDayData::Contents MyGirlsDayData::contentsOf(std::string_view xml) {
    return contentsOfRoot(PropertyList::parse(xml));
}

MyGirlsDayData::Contents MyGirlsDayData::contentsOfRoot(std::optional<PlistValue> root) {
    Contents contents;
    contents.exists = true;
    PlistDictionary* d = root ? root->asDictionary() : nullptr;
    if (d == nullptr) {
        contents.damaged = true;
        return contents;
    }
    if (PlistValue* history = d->get(pcalendar::kHistory)) {
        PlistArray* array = history->asArray();
        if (array == nullptr) {
            contents.damaged = true;
            return contents;
        }
        PlistArray kept;
        for (PlistValue& entry : *array) {
            // migrateEntry comes first in the or so it runs on every entry, not just until one has
            // migrated.
            contents.migrated = migrateEntry(entry) || contents.migrated;
            if (isAcceptableEntry(entry)) {
                // Failing entries are dropped and the rest kept, so a damaged file still yields
                // its good entries.
                kept.push_back(std::move(entry));
            } else {
                contents.damaged = true;
            }
        }
        *array = std::move(kept);
    } else if (!d->empty()) {
        // Day lists or other keys without the history they come from.
        contents.damaged = true;
        return contents;
    }
    contents.needsDayLists = !historyEntries(*d).empty() && !hasDayLists(*d);
    contents.data = std::move(*d);
    return contents;
}

PlistDictionary MyGirlsDayData::loadView() {
    Contents contents = read();
    m_damaged = contents.damaged;
    // Set while a damaged file may still be on disk; writeData consumes it before the first
    // overwrite.
    m_needsKeepAside = contents.damaged;
    m_keptAside.reset();
    if (contents.needsDayLists) {
        buildPCalendarData(contents.data);
    }
    if (contents.damaged) {
        // The file goes aside now, so that the screen and the file agree from here on.
        if (historyEntries(contents.data).empty()) {
            if (m_path) {
                // Nothing survived to write, so the file is moved aside now; if that fails the
                // flag stays set and the next write tries again.
                m_keptAside = keepAside(*m_path);
                m_needsKeepAside = !m_keptAside.has_value();
            }
        } else {
            // writeData moves the damaged file aside first, then writes the recovered entries.
            writeData(contents.data);
        }
    } else if (contents.migrated || contents.needsDayLists) {
        writeData(contents.data);
    }
    return std::move(contents.data);
}

bool MyGirlsDayData::writeData(const PlistDictionary& d) {
    if (!m_path) {
        return true;
    }
    if (m_needsKeepAside) {
        m_keptAside = keepAside(*m_path);
        std::error_code ec;
        // A file that cannot be moved aside is left alone and nothing is written; if it is already
        // gone the write proceeds.
        if (!m_keptAside && fs::exists(*m_path, ec)) {
            return false;
        }
        m_needsKeepAside = false;
    }
    return PropertyList::writeFile(*m_path, PlistValue(d), kOwnerOnly);
}

bool MyGirlsDayData::savePCalendarData(PlistDictionary& d) {
    // d is changed in place, so the caller keeps the rebuilt predictions even when the write
    // fails.
    buildPCalendarData(d);
    return writeData(d);
}

} // namespace vantro
