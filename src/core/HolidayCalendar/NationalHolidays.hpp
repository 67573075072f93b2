// The holiday engine: for one Gregorian year, the holiday list of each chosen country or calendar.
//
// A nation list holds catalogue indexes (`nationCatalogue()`, 0-83). For each, in order, the engine
// evaluates that country's rows (countries/<Country>.cpp): every row's rule gives a date or nothing, a
// row without a date or whose year condition fails is dropped, and the list is sorted by date or by
// title. The rule primitives (fixed dates with observance options, n-th weekdays, the Easter family,
// Orthodox Easter and the Islamic feasts, lunar dates) are public so that tables and tests use them
// directly. Everything is day arithmetic on `Day`; nothing is cached between engines.
//
// Orthodox Easter and the Islamic feasts come from stored tables inside the tables' years, and are
// computed outside them: Orthodox Easter by the Julian computus, the feasts by the Hijri calendar
// (`HijriCalendar`, one per engine). An Islamic feast that falls twice in a Gregorian year gives its
// rows twice.
//
//     HolidayContext context;                       // titles unchanged, sorted by date
//     auto engine = NationalHolidays::initWithNations({"81", "79"}, 2010, context);
//     engine.countOfNation();                       // 2
//     engine.titleForNation(0, 0);                  // "New Year's day"
//     engine.dateForNation(0, 0);                   // 2010-01-01
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "HolidayCalendar/HijriCalendar.hpp"
#include "HolidayCalendar/HolidayRule.hpp"
#include "HolidayCalendar/NationCatalogue.hpp"

#include <compare>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unicode/coll.h>
#include <vector>

namespace vantro {

// One holiday of a country list.
struct HolidayEntry {
    std::string title;
    // The (observed) date. Empty only in the Jewish calendar's notice for years its table lacks.
    std::optional<Day> date;
    // Observed pairs only: the unshifted date, kept when the observance moved it.
    std::optional<Day> actual;

    friend bool operator==(const HolidayEntry&, const HolidayEntry&) = default;
};

using HolidayList = std::vector<HolidayEntry>;

// A date a rule gives. `hijriYear` is set where the Hijri calendar gave the date (the Hijri year of
// that day); stored rows and other rules leave it empty.
struct RuleDate {
    Day day;
    std::optional<int> hijriYear;

    friend bool operator==(const RuleDate&, const RuleDate&) = default;
};

// Earliest first; empty when the rule gives no date that year.
using RuleDates = std::vector<RuleDate>;

// What the engine reads from outside: the "holidays" string table and the preference
// `HolidaySortWithDate`.
struct HolidayContext {
    holidays::TextLookup lookup; // empty: titles are the English keys
    bool sortWithDate = true;    // false: by title, case-insensitively, in the device's language
};

class NationalHolidays {
public:
    // The title of the Jewish calendar's single entry for years outside 2000-2049 (looked up like the
    // holiday titles).
    static constexpr const char* kJewishNotice = "Jewish Holidays (2000~2049 only)";

    NationalHolidays() = default;

    // One list per nation-list value in 0-83, in order; other values (negative ones too) add nothing.
    // Texts are read as `intValue` reads them ("81" -> 81, "-3" -> -3, "abc" -> 0).
    static NationalHolidays initWithNations(const std::vector<std::string>& nations, int year,
                                            const HolidayContext& context = {});
    static NationalHolidays initWithNations(const std::vector<int>& nations, int year,
                                            const HolidayContext& context = {});

    std::size_t countOfNation() const { return m_nationalHolidays.size(); }
    // Out-of-range indexes read as an empty list / an empty title / no date.
    std::size_t countOfHolidaysForNation(std::size_t nation) const;
    std::string titleForNation(std::size_t nation, std::size_t holiday) const;
    std::optional<Day> dateForNation(std::size_t nation, std::size_t holiday) const;

    const std::vector<HolidayList>& nationalHolidays() const { return m_nationalHolidays; }
    void setNationalHolidays(std::vector<HolidayList> lists) { m_nationalHolidays = std::move(lists); }

    // The list of one catalogue index for a year, sorted as the context says; none outside 0-83.
    static std::optional<HolidayList> holidaysForNation(int index, int year,
                                                        const HolidayContext& context = {});
    // Evaluates a row table for a year (unsorted, in row order).
    static HolidayList holidaysForRows(std::span<const holidays::HolidayRow> rows, int year,
                                       const holidays::TextLookup& lookup = {});
    static HolidayList holidaysForRows(std::span<const holidays::HolidayRow> rows, int year,
                                       const holidays::TextLookup& lookup, HijriCalendar& hijri);
    // Appends the entries of one row: one per date it has that year (none, one, or two for an Islamic
    // feast that falls twice).
    static void appendRow(const holidays::HolidayRow& row, int year, const holidays::TextLookup& lookup,
                          HijriCalendar& hijri, HolidayList& out);
    // The dates a rule gives in a year with an observance option (the rule's own option for the
    // observed date, 0 for an observed pair's actual date).
    static RuleDates datesOfRule(const holidays::Rule& rule, int year, int option, HijriCalendar& hijri);

    // --- Sorting -----------------------------------------------------------------------------------

    static std::weak_ordering sortWithDate(const HolidayEntry& a, const HolidayEntry& b);
    static std::weak_ordering sortWithName(const HolidayEntry& a, const HolidayEntry& b,
                                           const icu::Collator& collator);
    // The collator of the device's language, case-insensitive (secondary strength); null if ICU fails.
    static std::unique_ptr<icu::Collator> titleCollator();
    // Stable sort by date, or by title with the collator (byte order when it is null).
    static void sortHolidays(HolidayList& list, bool withDate, const icu::Collator* collator);

    // --- Rule primitives ---------------------------------------------------------------------------

    // day/month/year, composed leniently (31 Apr = 1 May); moved by the observance option when the
    // option moves that weekday.
    static Day dateWithDay(int day, int month, int year, int option);
    // The observed date for an option, or none when the option does not move that weekday.
    //   option  Sat  Sun  Mon  Tue  Wed  Thu  Fri
    //   0        -    -    -    -    -    -    -
    //   1       +2   +1    -    -    -    -    -
    //   2       -1   +1    -    -    -    -    -
    //   3        -   +1    -    -    -    -    -     (also every unlisted option)
    //   4       +2   +1    -   +6   +5   +4   +3
    //   5        -    -    -   -8   -9   +4   +3
    //   6       +2   +2    -    -    -    -    -
    static std::optional<Day> adjustDate(Day date, int option);
    // The ordinal-th weekday (1 = Sunday ... 7 = Saturday) of a month.
    static Day dateWithWeekday(int weekday, int ordinal, int month, int year);
    // The last such weekday of a month.
    static Day getLastWeekday(int weekday, int month, int year);

    // Western (Gregorian) Easter Sunday; exact from 1700 on. Unsigned 32-bit arithmetic.
    static Day getEasterDayOfYear(int year);
    static Day getMaundiThursday(int year);                            // Easter - 3
    static std::optional<Day> getGoodFriday(int year, bool western);   // Easter - 2
    static Day getHolySaturday(int year);                              // Easter - 1
    static std::optional<Day> getEasterMonday(int year, bool western); // Easter + 1
    static Day getAshWednesday(int year);                              // Easter - 46
    static std::optional<Day> getAscensionDay(int year, bool western); // Easter + 39
    static std::optional<Day> getPentecost(int year, bool western);    // Easter + 49
    static std::optional<Day> getWhitMonday(int year, bool western);   // Easter + 50
    static Day getCorpusChristi(int year);                             // Easter + 60
    static Day getSacredHeart(int year);                               // Easter + 68

    // Orthodox Easter Sunday: the stored row for 1982-2021; other years from 1583 on, Meeus' Julian
    // computus carried into the Gregorian calendar through the Julian day number; none before 1583.
    static std::optional<Day> getOrthodoxEaster(int year);
    static std::optional<Day> getShamElNessim(int year); // Orthodox Easter + 1

    // The Islamic feasts: the stored row inside the table's years, else every day of the Gregorian
    // year that is that Hijri day (none where the Hijri calendar cannot carry the year).
    static RuleDates getIslamicNewYear(int year, HijriCalendar& hijri);           // 1 Muharram; 1989-2012
    static RuleDates getRamadanFeast(int year, int option, HijriCalendar& hijri); // 1 Shawwal; 2008-2015
    static RuleDates getLaylat_al_Qadr(int year, HijriCalendar& hijri);           // Eid al-Fitr - 3
    static RuleDates getSacrificeFeast(int year, HijriCalendar& hijri);  // 10 Dhu al-Hijjah; 1980-2021
    static RuleDates getMohamedBirthday(int year, HijriCalendar& hijri); // 12 Rabi al-awwal; 2008-2013

    // Day/month of the lunar table (Korea time) in lunar year `year` (not a leap month); none outside
    // the lunar years 1900-2043. The Chinese calendar's dates in China time: chineseLunarToSolar.
    static std::optional<Day> lunarDateWithSolarDay(int day, int month, int year);

    // "(1431)": the Hijri year beginning in a Gregorian year of the stored table (Y - 578 from 2008 on,
    // Y - 579 before). A new year from the Hijri calendar carries its own year instead.
    static long long hijriYear(int year);
    // The Hebrew year beginning in a Gregorian year's autumn (Y + 3761).
    static long long hebrewYear(int year);

    // Integer value of a text as `intValue` reads it: leading white space, an optional sign, then
    // decimal digits; 0 when there are none; clamped to the int range.
    static int intValue(std::string_view text);

private:
    // The date of a rule that gives at most one a year (every kind but the Islamic feasts), before its
    // offset.
    static std::optional<Day> dateOfRule(const holidays::Rule& rule, int year, int option);

    std::vector<HolidayList> m_nationalHolidays;
};

} // namespace vantro
