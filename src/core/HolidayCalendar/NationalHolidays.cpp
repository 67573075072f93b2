/*
 * Turns catalogue indexes into per-nation holiday lists for one year and answers reads over them.
 * buildAll builds each requested index once with a Builder. The Builder reads the catalogue entry
 * and expands its rows through appendRow, datesOfRule and dateOfRule into titled, dated entries.
 * It then sorts them by date or by a locale collator made on first need. Dates come from fixed
 * days with an observance option, weekday rules, computed Easters, stored year tables and a Hijri
 * calendar shared by every list of one build. The read methods return empty values for any index
 * outside the stored lists.
 */
#include "HolidayCalendar/NationalHolidays.hpp"

#include "Common/Calendar/LunarCalendar.hpp"
#include "Common/Settings/DeviceContext.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <unicode/locid.h>

namespace vantro {
namespace {

using holidays::Anchor;
using holidays::HolidayRow;
using holidays::Rule;
using holidays::TextLookup;
using holidays::TitleSuffix;

// A stored table: (month, day) records of 32-bit signed integers, one per year from `firstYear`.
struct StoredTable {
    std::uint32_t firstYear;
    // Each record is {month, day}, in that order, as storedDate reads it.
    const std::int32_t (*rows)[2];
    std::uint32_t count;

    // The row of a year; the year difference is checked as an unsigned number, so earlier years miss too.
    const std::int32_t* row(int year) const {
        // With firstYear 1982 and count 40, year 2021 gives offset 39 and a row, and 2022 gives 40
        // and misses. 1981 wraps to 4294967295 and misses. count must be at least 1, which the
        // static_assert below keeps.
        const std::uint32_t offset = static_cast<std::uint32_t>(year) - firstYear;
        if (offset > count - 1) {
            return nullptr;
        }
        return rows[offset];
    }
};

template <std::size_t N>
constexpr StoredTable storedTable(std::uint32_t firstYear, const std::int32_t (&rows)[N][2]) {
    // N is deduced from the array, so count always equals the table's length.
    return StoredTable{firstYear, rows, static_cast<std::uint32_t>(N)};
}

// clang-format off
// Orthodox Easter Sunday (Gregorian dates), 1982-2021.
constexpr std::int32_t orthodoxEasterSunday[][2] = {
    {4, 18}, {5, 8}, {4, 22}, {4, 14}, {5, 4}, {4, 19}, {4, 10}, {4, 30},
    {4, 15}, {4, 7}, {4, 26}, {4, 18}, {5, 1}, {4, 23}, {4, 14}, {4, 27},
    {4, 19}, {4, 11}, {4, 30}, {4, 15}, {5, 5}, {4, 27}, {4, 11}, {5, 1},
    {4, 23}, {4, 8}, {4, 27}, {4, 19}, {4, 4}, {4, 24}, {4, 15}, {5, 5},
    {4, 20}, {4, 12}, {5, 1}, {4, 16}, {4, 8}, {4, 28}, {4, 19}, {5, 2},
};
// 1 Muharram, 1989-2012.
constexpr std::int32_t islamicNewYear[][2] = {
    {8, 2}, {7, 23}, {7, 12}, {7, 1}, {6, 20}, {6, 10}, {5, 30}, {5, 19},
    {5, 8}, {4, 28}, {4, 17}, {4, 5}, {3, 26}, {3, 15}, {3, 4}, {2, 22},
    {2, 10}, {1, 31}, {1, 20}, {12, 29}, {12, 18}, {12, 7}, {11, 26}, {11, 15},
};
// The feast at the end of Ramadan, 2008-2015.
constexpr std::int32_t Eidul_Fitr[][2] = {
    {10, 1}, {9, 20}, {9, 10}, {8, 31}, {8, 19}, {8, 8}, {7, 29}, {7, 19},
};
// The feast of sacrifice, 1980-2021.
constexpr std::int32_t Eid_al_adha[][2] = {
    {10, 17}, {10, 6}, {9, 26}, {9, 15}, {9, 4}, {8, 24}, {8, 14}, {8, 3},
    {7, 23}, {7, 21}, {7, 2}, {6, 21}, {6, 10}, {5, 30}, {5, 20}, {5, 9},
    {4, 28}, {4, 17}, {4, 7}, {3, 27}, {3, 16}, {3, 5}, {2, 22}, {2, 11},
    {2, 1}, {1, 20}, {12, 30}, {12, 19}, {12, 8}, {11, 27}, {11, 16}, {11, 6},
    {10, 26}, {10, 15}, {10, 4}, {9, 23}, {9, 11}, {9, 1}, {8, 21}, {8, 11},
    {7, 31}, {7, 23},
};
// The Prophet's birthday, 2008-2013.
constexpr std::int32_t Mawlid[][2] = {
    {3, 20}, {3, 9}, {2, 26}, {2, 15}, {2, 4}, {1, 24},
};
// clang-format on

constexpr StoredTable kOrthodoxEaster = storedTable(1982, orthodoxEasterSunday);
constexpr StoredTable kIslamicNewYear = storedTable(1989, islamicNewYear);
constexpr StoredTable kEidulFitr = storedTable(2008, Eidul_Fitr);
constexpr StoredTable kEidAlAdha = storedTable(1980, Eid_al_adha);
constexpr StoredTable kMawlid = storedTable(2008, Mawlid);

// Ties each size to its year range: first year plus size minus one is the last year, for example
// 1982 + 40 - 1 = 2021 and 1980 + 42 - 1 = 2021.
static_assert(std::size(orthodoxEasterSunday) == 40 && std::size(islamicNewYear) == 24 &&
              std::size(Eidul_Fitr) == 8 && std::size(Eid_al_adha) == 42 && std::size(Mawlid) == 6);

std::optional<Day> storedDate(const StoredTable& table, int year, int option) {
    const std::int32_t* row = table.row(year);
    if (row == nullptr) {
        return std::nullopt;
    }
    // dateWithDay takes the day first, so row[1] goes before row[0]. The option can move the
    // stored date by weekday.
    return NationalHolidays::dateWithDay(row[1], row[0], year, option);
}

// Hijri months of the feasts.
constexpr int kMuharram = 1;
constexpr int kRabiAlAwwal = 3;
constexpr int kShawwal = 10;
constexpr int kDhuAlHijjah = 12;

// An Islamic feast: the stored row inside the table's years, else the Hijri calendar's days; the
// observance option applies to each day as it does to a stored row.
RuleDates islamicFeast(const StoredTable& table, int hijriMonth, int hijriDay, int year, int option,
                       HijriCalendar& hijri) {
    // Inside the stored years there is one date and no Hijri year, so titleOf falls back to
    // hijriYear(year) for a suffix.
    if (table.row(year) != nullptr) {
        return RuleDates{RuleDate{*storedDate(table, year, option), std::nullopt}};
    }
    RuleDates dates;
    // A Hijri year is shorter than a Gregorian one, so a feast can fall twice in one Gregorian
    // year. Each day daysOf returns becomes its own date carrying its Hijri year.
    for (const HijriDay& found : hijri.daysOf(hijriMonth, hijriDay, year)) {
        const DayFields f = fieldsOf(found.day);
        dates.push_back(RuleDate{NationalHolidays::dateWithDay(f.day, f.month, f.year, option), found.year});
    }
    return dates;
}

// An absent day stays absent, so shifting a missing Orthodox Easter gives no date rather than a
// moved one.
std::optional<Day> shifted(std::optional<Day> day, long long days) {
    if (!day) {
        return std::nullopt;
    }
    return addDays(*day, days);
}

RuleDates shifted(RuleDates dates, long long days) {
    for (RuleDate& date : dates) {
        date.day = addDays(date.day, days);
    }
    return dates;
}

// No day gives an empty list, so appendRow adds no entry for that row.
RuleDates single(std::optional<Day> day) {
    if (!day) {
        return {};
    }
    return RuleDates{RuleDate{*day, std::nullopt}};
}

// Orthodox Easter by Meeus' Julian algorithm: the Julian-calendar date, as a Julian day number, then as
// a Gregorian day. Julian years are 365.25 days, so this holds for every year, not only 1900-2099.
Day julianComputusEaster(int year) {
    // For 2022: a = 2, b = 6, c = 8, d = 17 and e = 3. That gives month = 134 / 31 = 4 and day =
    // 134 % 31 + 1 = 11, which is Julian 11 April.
    const long long y = year;
    const long long a = y % 4, b = y % 7, c = y % 19;
    const long long d = (19 * c + 15) % 30;
    const long long e = (2 * a + 4 * b - d + 34) % 7;
    const long long month = (d + e + 114) / 31;
    const long long day = (d + e + 114) % 31 + 1;
    // Julian day number of a Julian-calendar date (March-based year).
    const long long shift = (14 - month) / 12;
    const long long marchYear = y + 4800 - shift;
    const long long marchMonth = month + 12 * shift - 3;
    // There is no century correction because the input is a Julian-calendar date. Julian 11 April
    // 2022 gives marchYear 6822, marchMonth 1 and day number 2459694, which is Gregorian 24 April
    // 2022.
    const long long julianDayNumber =
        day + (153 * marchMonth + 2) / 5 + 365 * marchYear + marchYear / 4 - 32083;
    constexpr long long kJulianDayOf1970 = 2440588;
    // 2440588 is the Julian day number of 1 January 1970, so 2459694 becomes 19106 days after that
    // date.
    return Day{std::chrono::days{julianDayNumber - kJulianDayOf1970}};
}

// The first year of the Gregorian calendar; earlier there is no Gregorian date to carry Easter to.
constexpr int kFirstGregorianYear = 1583;

// Days added per option and weekday (index 0 = Sunday ... 6 = Saturday); 0 = not moved.
// clang-format off
constexpr int kObservance[7][7] = {
    //Sun Mon Tue Wed Thu Fri Sat
    {0,  0,  0,  0,  0,  0,  0},  // 0
    {1,  0,  0,  0,  0,  0,  2},  // 1
    {1,  0,  0,  0,  0,  0, -1},  // 2
    {1,  0,  0,  0,  0,  0,  0},  // 3, and every unlisted option
    {1,  0,  6,  5,  4,  3,  2},  // 4
    {0,  0, -8, -9,  4,  3,  0},  // 5
    {2,  0,  0,  0,  0,  0,  2},  // 6
};
// clang-format on

std::string titleOf(const HolidayRow& row, int year, std::optional<int> hijriYear, const TextLookup& lookup) {
    // The lookup Builder passes is country-aware. The suffix is appended after translation with no
    // space, giving the title followed by "(1432)".
    std::string title = lookup ? lookup(row.title) : std::string(row.title);
    switch (row.suffix) {
    case TitleSuffix::None:
        break;
    case TitleSuffix::Hijri:
        // A Hijri year carried by the date wins. Stored-table dates carry none and use
        // hijriYear(year).
        title += '(' + std::to_string(hijriYear ? *hijriYear : NationalHolidays::hijriYear(year)) + ')';
        break;
    case TitleSuffix::Hebrew:
        title += '(' + std::to_string(NationalHolidays::hebrewYear(year)) + ')';
        break;
    }
    return title;
}

HolidayList jewishNotice(const TextLookup& lookup) {
    // The notice entry has neither date nor unshifted date, and build returns it without sorting.
    const char* notice = NationalHolidays::kJewishNotice;
    return HolidayList{
        HolidayEntry{lookup ? lookup(notice) : std::string(notice), std::nullopt, std::nullopt}};
}

// Builds the lists of a nation list, sharing one collator between all lists.
class Builder {
public:
    // Builds the lists of a nation list, sharing one collator between all lists.
    Builder(int year, const HolidayContext& context) : m_year(year), m_context(context) {}

    std::optional<HolidayList> build(int index) {
        // The unsigned compare also rejects negative indexes, so both -1 and 84 give no list.
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(holidays::kNationCount)) {
            return std::nullopt;
        }
        const holidays::NationEntry& nation = holidays::nationCatalogue()[static_cast<std::size_t>(index)];
        // Only entries with a covers function can fall back, and in the catalogue that is index
        // 37. Outside its years no rows are expanded at all.
        if (nation.covers != nullptr && !nation.covers(m_year)) {
            return jewishNotice(m_context.lookup);
        }
        HolidayList list = NationalHolidays::holidaysForRows(
            nation.rows(), m_year, holidays::lookupInCountry(m_context.lookup, nation.code), m_hijri);
        // The collator is made at most once per Builder, and only when a list is sorted by name.
        // m_collatorMade stops a failed (null) creation from being retried for each list. A null
        // collator makes sortHolidays compare bytes.
        if (!m_context.sortWithDate && !m_collatorMade) {
            m_collator = NationalHolidays::titleCollator();
            m_collatorMade = true;
        }
        NationalHolidays::sortHolidays(list, m_context.sortWithDate, m_collator.get());
        return list;
    }

private:
    int m_year;
    // A reference, so the Builder must not outlive the context it was given.
    const HolidayContext& m_context;
    // One Hijri calendar serves every list this Builder makes.
    HijriCalendar m_hijri;
    std::unique_ptr<icu::Collator> m_collator;
    bool m_collatorMade = false;
};

template <typename Nations, typename ToIndex>
NationalHolidays buildAll(const Nations& nations, int year, const HolidayContext& context, ToIndex toIndex) {
    std::vector<HolidayList> lists;
    lists.reserve(nations.size());
    Builder builder(year, context);
    // A nation named again gets a copy of its list: building costs the number of distinct nations.
    std::map<int, std::size_t> built;
    for (const auto& nation : nations) {
        const int index = toIndex(nation);
        if (const auto found = built.find(index); found != built.end()) {
            lists.push_back(lists[found->second]);
        } else if (auto list = builder.build(index)) {
            built.emplace(index, lists.size());
            lists.push_back(std::move(*list));
        }
    }
    NationalHolidays engine;
    engine.setNationalHolidays(std::move(lists));
    return engine;
}

} // namespace

// --- Creation and reading ----------------------------------------------------------------------------

NationalHolidays NationalHolidays::initWithNations(const std::vector<std::string>& nations, int year,
                                                   const HolidayContext& context) {
    // Text is parsed by intValue: " 36" gives 36, "12abc" gives 12, and text without leading
    // digits gives 0, which is Argentina.
    return buildAll(nations, year, context, [](const std::string& text) { return intValue(text); });
}

NationalHolidays NationalHolidays::initWithNations(const std::vector<int>& nations, int year,
                                                   const HolidayContext& context) {
    return buildAll(nations, year, context, [](int index) { return index; });
}

std::size_t NationalHolidays::countOfHolidaysForNation(std::size_t nation) const {
    // A nation past the stored lists counts as zero holidays, which the two readers below use as
    // their bounds check.
    return nation < m_nationalHolidays.size() ? m_nationalHolidays[nation].size() : 0;
}

std::string NationalHolidays::titleForNation(std::size_t nation, std::size_t holiday) const {
    if (holiday >= countOfHolidaysForNation(nation)) {
        return {};
    }
    return m_nationalHolidays[nation][holiday].title;
}

std::optional<Day> NationalHolidays::dateForNation(std::size_t nation, std::size_t holiday) const {
    if (holiday >= countOfHolidaysForNation(nation)) {
        return std::nullopt;
    }
    return m_nationalHolidays[nation][holiday].date;
}

std::optional<HolidayList> NationalHolidays::holidaysForNation(int index, int year,
                                                               const HolidayContext& context) {
    // A fresh Builder per call, so no Hijri calendar or collator is shared with other calls.
    Builder builder(year, context);
    return builder.build(index);
}

// --- Rows --------------------------------------------------------------------------------------------

HolidayList NationalHolidays::holidaysForRows(std::span<const HolidayRow> rows, int year,
                                              const TextLookup& lookup) {
    // A local Hijri calendar, for callers with none to share.
    HijriCalendar hijri;
    return holidaysForRows(rows, year, lookup, hijri);
}

HolidayList NationalHolidays::holidaysForRows(std::span<const HolidayRow> rows, int year,
                                              const TextLookup& lookup, HijriCalendar& hijri) {
    HolidayList list;
    list.reserve(rows.size());
    for (const HolidayRow& row : rows) {
        appendRow(row, year, lookup, hijri, list);
    }
    return list;
}

void NationalHolidays::appendRow(const HolidayRow& row, int year, const TextLookup& lookup,
                                 HijriCalendar& hijri, HolidayList& out) {
    if (!row.when.holds(year)) {
        return;
    }
    // Observed dates use the row's option and then its move function.
    RuleDates observed = datesOfRule(row.rule, year, row.rule.option, hijri);
    if (row.rule.move != nullptr) {
        for (RuleDate& date : observed) {
            date.day = row.rule.move(date.day);
        }
    }
    // Paired rows are computed again with option 0 and without move. Positions match because both
    // passes run the same rule for the same year. For example, a fixed 25 December with option 1,
    // in a year where it is a Saturday, gives date 27 December and unshifted 25 December.
    const RuleDates actual = row.rule.pair ? datesOfRule(row.rule, year, 0, hijri) : RuleDates{};
    for (std::size_t i = 0; i < observed.size(); ++i) {
        std::optional<Day> unshifted;
        if (i < actual.size() && actual[i].day != observed[i].day) {
            unshifted = actual[i].day;
        }
        out.push_back(
            HolidayEntry{titleOf(row, year, observed[i].hijriYear, lookup), observed[i].day, unshifted});
    }
}

RuleDates NationalHolidays::datesOfRule(const Rule& rule, int year, int option, HijriCalendar& hijri) {
    RuleDates dates;
    switch (rule.anchor) {
    // Islamic anchors go through the Hijri calendar and can give two dates in one year. Among them
    // only Eid al-Fitr takes the option.
    case Anchor::IslamicNewYear:
        dates = getIslamicNewYear(year, hijri);
        break;
    case Anchor::EidAlFitr:
        dates = getRamadanFeast(year, option, hijri);
        break;
    case Anchor::LaylatAlQadr:
        dates = getLaylat_al_Qadr(year, hijri);
        break;
    case Anchor::EidAlAdha:
        dates = getSacrificeFeast(year, hijri);
        break;
    case Anchor::Mawlid:
        dates = getMohamedBirthday(year, hijri);
        break;
    default:
        dates = single(dateOfRule(rule, year, option));
        break;
    }
    // The offset shifts every date after the anchor is found, so offset 1 on Easter gives Easter
    // Monday.
    if (rule.offset != 0) {
        dates = shifted(std::move(dates), rule.offset);
    }
    return dates;
}

std::optional<Day> NationalHolidays::dateOfRule(const Rule& rule, int year, int option) {
    std::optional<Day> base;
    switch (rule.anchor) {
    case Anchor::Fixed:
        base = dateWithDay(rule.day, rule.month, year, option);
        break;
    case Anchor::NthWeekday:
        base = dateWithWeekday(rule.weekday, rule.ordinal, rule.month, year);
        break;
    case Anchor::LastWeekday:
        base = getLastWeekday(rule.weekday, rule.month, year);
        break;
    case Anchor::Easter:
        base = getEasterDayOfYear(year);
        break;
    case Anchor::OrthodoxEaster:
        base = getOrthodoxEaster(year);
        break;
    case Anchor::ShamElNessim:
        base = getShamElNessim(year);
        break;
    case Anchor::IslamicNewYear:
    case Anchor::EidAlFitr:
    case Anchor::LaylatAlQadr:
    case Anchor::EidAlAdha:
    case Anchor::Mawlid:
        // These anchors give no single date here; only datesOfRule expands them.
        break; // datesOfRule
    case Anchor::Lunar:
        base = lunarDateWithSolarDay(rule.day, rule.month, year);
        break;
    case Anchor::ChineseLunar:
        base = chineseLunarToSolar(year, rule.month, rule.day);
        break;
    case Anchor::ByYear:
        // The first entry listed for the year wins, and a year with no entry gives no date.
        for (const holidays::YearDate& listed : rule.dates) {
            if (listed.year == year) {
                base = dateWithDay(listed.day, listed.month, listed.year, option);
                break;
            }
        }
        // A Custom rule without a function gives no date.
        break;
    case Anchor::Custom:
        if (rule.custom != nullptr) {
            base = rule.custom(year);
        }
        break;
    }
    return base;
}

// --- Sorting -----------------------------------------------------------------------------------------

std::weak_ordering NationalHolidays::sortWithDate(const HolidayEntry& a, const HolidayEntry& b) {
    // Compares optional dates, so an entry without a date orders before every dated one.
    return a.date <=> b.date;
}

std::weak_ordering NationalHolidays::sortWithName(const HolidayEntry& a, const HolidayEntry& b,
                                                  const icu::Collator& collator) {
    UErrorCode status = U_ZERO_ERROR;
    // On a collation failure the titles' byte order decides instead.
    const UCollationResult result = collator.compareUTF8(a.title, b.title, status);
    if (U_FAILURE(status)) {
        return a.title <=> b.title;
    }
    return result == UCOL_LESS      ? std::weak_ordering::less
           : result == UCOL_GREATER ? std::weak_ordering::greater
                                    : std::weak_ordering::equivalent;
}

std::unique_ptr<icu::Collator> NationalHolidays::titleCollator() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(DeviceContext::current().localeId().c_str());
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    // A failed creation gives null, and sorting by name then falls back to byte order.
    if (U_FAILURE(status) || !collator) {
        return nullptr;
    }
    // At secondary strength, titles differing only in case compare equal while accents still
    // order.
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

void NationalHolidays::sortHolidays(HolidayList& list, bool withDate, const icu::Collator* collator) {
    if (withDate) {
        // Stable sorts keep the row order among entries that compare equal, such as two holidays
        // on one day.
        std::stable_sort(list.begin(), list.end(),
                         [](const HolidayEntry& a, const HolidayEntry& b) { return sortWithDate(a, b) < 0; });
    } else if (collator != nullptr) {
        std::stable_sort(list.begin(), list.end(), [collator](const HolidayEntry& a, const HolidayEntry& b) {
            return sortWithName(a, b, *collator) < 0;
        });
    } else {
        std::stable_sort(list.begin(), list.end(),
                         [](const HolidayEntry& a, const HolidayEntry& b) { return a.title < b.title; });
    }
}

// --- Primitives --------------------------------------------------------------------------------------

Day NationalHolidays::dateWithDay(int day, int month, int year, int option) {
    const Day date = makeDay(year, month, day);
    // Option 0 keeps the date whatever its weekday.
    if (option == 0) {
        return date;
    }
    // A day the option does not move keeps its date.
    return adjustDate(date, option).value_or(date);
}

std::optional<Day> NationalHolidays::adjustDate(Day date, int option) {
    // Options outside 0-6 use row 3, which only moves Sunday, to Monday.
    const int row = (option >= 0 && option <= 6) ? option : 3;
    // Columns are weekdayOf(date) - 1, so Sunday is column 0. Option 1 moves Saturday and Sunday
    // to Monday, and option 2 moves Saturday to Friday and Sunday to Monday. Option 4 moves every
    // day but Monday to the next Monday. Option 5 moves Tuesday and Wednesday back to the previous
    // week's Monday, and Thursday and Friday forward to the next Monday. Option 6 moves Saturday
    // to Monday and Sunday to Tuesday.
    const int move = kObservance[row][weekdayOf(date) - 1];
    if (move == 0) {
        return std::nullopt;
    }
    return addDays(date, move);
}

Day NationalHolidays::dateWithWeekday(int weekday, int ordinal, int month, int year) {
    return nthWeekday(weekday, ordinal, month, year);
}

Day NationalHolidays::getLastWeekday(int weekday, int month, int year) {
    return lastWeekday(weekday, month, year);
}

Day NationalHolidays::getEasterDayOfYear(int year) {
    // Unsigned throughout: for years before 1700 the steps wrap, but month stays 3 or 4.
    const std::uint32_t y = static_cast<std::uint32_t>(year);
    // For 2024: c = 20, g = 10, h = 4, i = 4, j = 1 and l = 3. That gives month 3 and day 31, so
    // 31 March.
    const std::uint32_t c = y / 100;
    const std::uint32_t g = y % 19;
    const std::uint32_t h = (c - c / 4 - (c - (c - 17) / 25) / 3 + 19 * g + 15) % 30;
    const std::uint32_t i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const std::uint32_t j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const std::uint32_t l = i - j; // -6 .. 29
    // l + 40 is at most 69, so month is 3 or 4. In April, day subtracts 31, so l = 10 gives month
    // 4 and day 7.
    const std::uint32_t month = 3 + (l + 40) / 44;
    const std::uint32_t day = l + 28 - 31 * (month / 4);
    return dateWithDay(static_cast<std::int32_t>(day), static_cast<int>(month), year, 0);
}

Day NationalHolidays::getMaundiThursday(int year) {
    // Three days before Easter Sunday is its Thursday.
    return addDays(getEasterDayOfYear(year), -3);
}

std::optional<Day> NationalHolidays::getGoodFriday(int year, bool western) {
    // western picks the Gregorian computus; otherwise the Orthodox date is used, which can be
    // absent.
    return shifted(western ? getEasterDayOfYear(year) : getOrthodoxEaster(year), -2);
}

Day NationalHolidays::getHolySaturday(int year) {
    return addDays(getEasterDayOfYear(year), -1);
}

std::optional<Day> NationalHolidays::getEasterMonday(int year, bool western) {
    return shifted(western ? getEasterDayOfYear(year) : getOrthodoxEaster(year), 1);
}

Day NationalHolidays::getAshWednesday(int year) {
    // 46 = 6 × 7 + 4 days back from a Sunday lands on a Wednesday.
    return addDays(getEasterDayOfYear(year), -46);
}

std::optional<Day> NationalHolidays::getAscensionDay(int year, bool western) {
    // 39 days after Easter Sunday is a Thursday. The Orthodox form has no date where Orthodox
    // Easter has none.
    return shifted(western ? getEasterDayOfYear(year) : getOrthodoxEaster(year), 39);
}

std::optional<Day> NationalHolidays::getPentecost(int year, bool western) {
    return shifted(western ? getEasterDayOfYear(year) : getOrthodoxEaster(year), 49);
}

std::optional<Day> NationalHolidays::getWhitMonday(int year, bool western) {
    return shifted(western ? getEasterDayOfYear(year) : getOrthodoxEaster(year), 50);
}

Day NationalHolidays::getCorpusChristi(int year) {
    // +60 from a Sunday lands on a Thursday, and +68 in the next method lands on a Friday.
    return addDays(getEasterDayOfYear(year), 60);
}

Day NationalHolidays::getSacredHeart(int year) {
    return addDays(getEasterDayOfYear(year), 68);
}

std::optional<Day> NationalHolidays::getOrthodoxEaster(int year) {
    // Stored dates cover 1982-2021 and take precedence. Other years from 1583 on are computed, and
    // earlier years give no date.
    if (kOrthodoxEaster.row(year) != nullptr) {
        return storedDate(kOrthodoxEaster, year, 0);
    }
    if (year < kFirstGregorianYear) {
        return std::nullopt;
    }
    return julianComputusEaster(year);
}

std::optional<Day> NationalHolidays::getShamElNessim(int year) {
    // The day after Orthodox Easter, absent whenever that Easter is.
    return shifted(getOrthodoxEaster(year), 1);
}

RuleDates NationalHolidays::getIslamicNewYear(int year, HijriCalendar& hijri) {
    return islamicFeast(kIslamicNewYear, kMuharram, 1, year, 0, hijri);
}

RuleDates NationalHolidays::getRamadanFeast(int year, int option, HijriCalendar& hijri) {
    return islamicFeast(kEidulFitr, kShawwal, 1, year, option, hijri);
}

RuleDates NationalHolidays::getLaylat_al_Qadr(int year, HijriCalendar& hijri) {
    // Taken with option 0, so the shift starts from the feast day itself rather than from a moved
    // day.
    return shifted(getRamadanFeast(year, 0, hijri), -3);
}

RuleDates NationalHolidays::getSacrificeFeast(int year, HijriCalendar& hijri) {
    return islamicFeast(kEidAlAdha, kDhuAlHijjah, 10, year, 0, hijri);
}

RuleDates NationalHolidays::getMohamedBirthday(int year, HijriCalendar& hijri) {
    return islamicFeast(kMawlid, kRabiAlAwwal, 12, year, 0, hijri);
}

std::optional<Day> NationalHolidays::lunarDateWithSolarDay(int day, int month, int year) {
    return lunarToSolar(year, month, day, false);
}

long long NationalHolidays::hijriYear(int year) {
    // A fixed offset from the Gregorian year with no calendar lookup: 2010 gives 1432 and 2007
    // gives 1428.
    return static_cast<long long>(year) - (year >= 2008 ? 578 : 579);
}

long long NationalHolidays::hebrewYear(int year) {
    // 2024 gives 5785.
    return static_cast<long long>(year) + 3761;
}

int NationalHolidays::intValue(std::string_view text) {
    std::size_t i = 0;
    // Leading spaces and \t through \r are skipped. An empty or digitless text gives 0.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    // Reading stops at the first non-digit, so "  -12abc" gives -12.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap at INT_MAX + 1 stops overflow on long digit runs and still lets "-2147483648"
        // reach INT_MIN. "99999999999" clamps to INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace vantro
