/*
 * Tests the national holiday engine from its date primitives up to whole country lists. The
 * primitives are static functions that return an optional Day, or RuleDates for the Islamic
 * feasts, which can hold zero, one or two dates in one Gregorian year and carry the Hijri year
 * only when computed rather than read from a stored row. HolidayRow tables combine a date rule, a
 * year condition and an optional title suffix; holidaysForRows and appendRow turn them into
 * HolidayEntry lists holding a date and, when the day was moved, the actual day. initWithNations
 * takes country indexes or their texts, builds one list per valid index, passes titles through the
 * context's lookup and sorts each list by date or by collated title.
 */
#include "HolidayCalendar/NationalHolidays.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "HolidayCalendar/NationCatalogue.hpp"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace vantro {
namespace {

using namespace holidays;
using H = NationalHolidays;

// Renders an optional day as an ISO date, or "none" when empty, so present and absent results
// compare as plain strings and failures print readably.
std::string iso(std::optional<Day> day) {
    return day ? isoDate(*day) : "none";
}

// One labelled expectation: the rule is only called inside expectDates, and expected is an ISO
// date or "none".
struct DateCase {
    const char* what;
    std::function<std::optional<Day>()> rule;
    const char* expected;
};

// EXPECT rather than ASSERT, so every case in the list runs and a failure is tagged with its
// label.
void expectDates(const std::vector<DateCase>& cases) {
    for (const DateCase& c : cases) {
        EXPECT_EQ(iso(c.rule()), c.expected) << c.what;
    }
}

// The bool passed to the shared helpers picks Western (true) or Orthodox (false) Easter as the
// base. In 2010 and 2011 both Easters fall on the same Sunday, which is why those years test both
// calendars against the same dates.
TEST(HolidayPrimitives, EasterFamily) {
    expectDates({
        {"Easter 2008", [] { return H::getEasterDayOfYear(2008); }, "2008-03-23"},
        {"Easter 2010", [] { return H::getEasterDayOfYear(2010); }, "2010-04-04"},
        {"Easter 2011", [] { return H::getEasterDayOfYear(2011); }, "2011-04-24"},
        {"Easter 2019", [] { return H::getEasterDayOfYear(2019); }, "2019-04-21"},
        {"Good Friday 2011", [] { return H::getGoodFriday(2011, true); }, "2011-04-22"},
        {"Whit Monday 2011", [] { return H::getWhitMonday(2011, true); }, "2011-06-13"},
        {"Ash Wednesday 2011", [] { return H::getAshWednesday(2011); }, "2011-03-09"},
        {"Maundy Thursday 2011", [] { return H::getMaundiThursday(2011); }, "2011-04-21"},
        {"Holy Saturday 2011", [] { return H::getHolySaturday(2011); }, "2011-04-23"},
        {"Ascension 2011", [] { return H::getAscensionDay(2011, true); }, "2011-06-02"},
        {"Pentecost 2011", [] { return H::getPentecost(2011, true); }, "2011-06-12"},
        {"Corpus Christi 2011", [] { return H::getCorpusChristi(2011); }, "2011-06-23"},
        {"Sacred Heart 2011", [] { return H::getSacredHeart(2011); }, "2011-07-01"},
        {"Orthodox Easter 2011", [] { return H::getOrthodoxEaster(2011); }, "2011-04-24"},
        {"Orthodox Easter 2010", [] { return H::getOrthodoxEaster(2010); }, "2010-04-04"},
        {"Orthodox Good Friday 2009", [] { return H::getGoodFriday(2009, false); }, "2009-04-17"},
        {"Orthodox Whit Monday 2010", [] { return H::getWhitMonday(2010, false); }, "2010-05-24"},
        {"Sham el-Nessim 1989", [] { return H::getShamElNessim(1989); }, "1989-05-01"},
    });
}

// Arguments are lunar day, lunar month, then Gregorian year; the two years tested outside the
// covered range, 1899 and 2044, give none rather than a date.
TEST(HolidayPrimitives, LunarDatesOfTheLunarYear) {
    expectDates({
        {"lunar 1/1 2010", [] { return H::lunarDateWithSolarDay(1, 1, 2010); }, "2010-02-14"},
        {"lunar 8/15 2010", [] { return H::lunarDateWithSolarDay(15, 8, 2010); }, "2010-09-22"},
        {"lunar 4/1 2020, not the leap month", [] { return H::lunarDateWithSolarDay(1, 4, 2020); },
         "2020-04-23"},
        {"lunar 1/1 1899", [] { return H::lunarDateWithSolarDay(1, 1, 1899); }, "none"},
        {"lunar 1/1 2044", [] { return H::lunarDateWithSolarDay(1, 1, 2044); }, "none"},
    });
}

// The anonymous Gregorian algorithm, in signed arithmetic.
Day anonymousGregorianEaster(int y) {
    // Worked for 2019: a=5, b=20, c=19, d=5, e=0, f=1, g=6, h=29, i=4, k=3, l=1, m=0, so n=144,
    // month 144/31=4 and day 144%31+1=21, April 21, matching the EasterFamily case.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
    const int g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return makeDay(y, n / 31, n % 31 + 1);
}

// ASSERT stops at the first differing year, so a failure names the earliest disagreement.
TEST(HolidayPrimitives, WesternEasterAgreesWithTheAnonymousAlgorithmFrom1700To2100) {
    for (int year = 1700; year <= 2100; ++year) {
        ASSERT_EQ(iso(H::getEasterDayOfYear(year)), iso(anonymousGregorianEaster(year))) << year;
    }
}

// Only the month is checked: before 1700, at year zero, for negative years and at both int
// extremes the result must still land in March or April instead of overflowing into some other
// date.
TEST(HolidayPrimitives, EasterBefore1700StaysAnAprilOrMarchSunday) {
    for (int year : {-5, 0, 1, 100, 1582, 1699, INT_MIN, INT_MAX}) {
        const DayFields f = fieldsOf(H::getEasterDayOfYear(year));
        EXPECT_TRUE(f.month == 3 || f.month == 4) << year;
    }
}

// Years around and past the stored Orthodox table: 1583 is the first year with a result, and 1582
// or earlier gives none, which carries through to Sham el-Nessim. In the 2022 and 2026 cases Sham
// el-Nessim is the Monday after Orthodox Easter.
TEST(HolidayPrimitives, OrthodoxEasterPastItsTable) {
    expectDates({
        {"Orthodox Easter 2022", [] { return H::getOrthodoxEaster(2022); }, "2022-04-24"},
        {"Orthodox Easter 2026", [] { return H::getOrthodoxEaster(2026); }, "2026-04-12"},
        {"Orthodox Easter 2030", [] { return H::getOrthodoxEaster(2030); }, "2030-04-28"},
        {"Orthodox Easter 1981", [] { return H::getOrthodoxEaster(1981); }, "1981-04-26"},
        // From 2100 the Julian calendar is 14 days behind, not 13.
        {"Orthodox Easter 2100", [] { return H::getOrthodoxEaster(2100); }, "2100-05-02"},
        {"Orthodox Easter 1583", [] { return H::getOrthodoxEaster(1583); }, "1583-04-10"},
        {"Orthodox Easter 1582", [] { return H::getOrthodoxEaster(1582); }, "none"},
        {"Orthodox Easter INT_MIN", [] { return H::getOrthodoxEaster(INT_MIN); }, "none"},
        {"Orthodox Good Friday 2026", [] { return H::getGoodFriday(2026, false); }, "2026-04-10"},
        {"Orthodox Easter Monday 2022", [] { return H::getEasterMonday(2022, false); }, "2022-04-25"},
        {"Orthodox Ascension 2026", [] { return H::getAscensionDay(2026, false); }, "2026-05-21"},
        {"Orthodox Pentecost 2026", [] { return H::getPentecost(2026, false); }, "2026-05-31"},
        {"Orthodox Whit Monday 2026", [] { return H::getWhitMonday(2026, false); }, "2026-06-01"},
        {"Sham el-Nessim 2026", [] { return H::getShamElNessim(2026); }, "2026-04-13"},
        {"Sham el-Nessim 2022", [] { return H::getShamElNessim(2022); }, "2022-04-25"},
        {"Sham el-Nessim 1582", [] { return H::getShamElNessim(1582); }, "none"},
    });
}

// Meeus' Julian algorithm gives a Julian-calendar date; the Julian calendar runs Y div 100 - Y div 400 - 2
// days behind the Gregorian one from March on (13 days in 1900-2099).
TEST(HolidayPrimitives, OrthodoxEasterIsJulianEasterInTheGregorianCalendar) {
    // Worked for 2026: a=2, b=3, c=12, d=3, e=5, d+e+114=122, so Julian March 30; 20-5-2=13 days
    // later gives April 12, as the table test expects. Every year from 1583 to 4099 is checked,
    // and each must also be a Sunday.
    for (int year = 1583; year <= 4099; ++year) {
        const int a = year % 4, b = year % 7, c = year % 19;
        const int d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
        const Day julian = makeDay(year, (d + e + 114) / 31, (d + e + 114) % 31 + 1);
        const std::optional<Day> easter = H::getOrthodoxEaster(year);
        // The ISO comparison is an ASSERT, so an empty result stops the loop before the
        // dereference on the next line. For 2100 the offset is 21-5-2=14 days.
        ASSERT_EQ(iso(easter), iso(addDays(julian, year / 100 - year / 400 - 2))) << year;
        ASSERT_EQ(weekdayOf(*easter), Sun) << year;
    }
}

// Each option decides how a weekend date moves. Option 1 moves Saturday and Sunday to Monday.
// Option 2 moves Saturday back to Friday and Sunday on to Monday. Option 3 keeps Saturday and
// moves only Sunday. Option 4 moves a non-Monday to the next Monday (Tue 2009-01-06 to 01-12).
// Option 6 moves both weekend days on two days, Sat to Mon and Sun to Tue. Options 7 and -1 act as
// 3, a day past the month's end rolls over, and adjustDate gives none when nothing moves.
TEST(HolidayPrimitives, ObservanceOptions) {
    expectDates({
        {"opt 1 Sat", [] { return H::dateWithDay(25, Dec, 2010, 1); }, "2010-12-27"},
        {"opt 1 Sun", [] { return H::dateWithDay(26, Dec, 2010, 1); }, "2010-12-27"},
        {"opt 1 Mon", [] { return H::dateWithDay(27, Dec, 2010, 1); }, "2010-12-27"},
        {"opt 2 Sat", [] { return H::dateWithDay(1, May, 2010, 2); }, "2010-04-30"},
        {"opt 2 Sun", [] { return H::dateWithDay(1, Jan, 2012, 2); }, "2012-01-02"},
        {"opt 3 Sat", [] { return H::dateWithDay(1, May, 2010, 3); }, "2010-05-01"},
        {"opt 3 Sun", [] { return H::dateWithDay(1, Jan, 2012, 3); }, "2012-01-02"},
        {"opt 4 Tue", [] { return H::dateWithDay(6, Jan, 2009, 4); }, "2009-01-12"},
        {"opt 4 Mon", [] { return H::dateWithDay(6, Jan, 2014, 4); }, "2014-01-06"},
        {"opt 4 Sat", [] { return H::dateWithDay(1, May, 2010, 4); }, "2010-05-03"},
        {"opt 5 Tue", [] { return H::dateWithDay(6, Jan, 2009, 5); }, "2008-12-29"},
        {"opt 5 Wed", [] { return H::dateWithDay(7, Jan, 2009, 5); }, "2008-12-29"},
        {"opt 5 Fri", [] { return H::dateWithDay(1, May, 2009, 5); }, "2009-05-04"},
        {"opt 5 Sat", [] { return H::dateWithDay(2, May, 2009, 5); }, "2009-05-02"},
        {"opt 6 Sat", [] { return H::dateWithDay(26, Dec, 2009, 6); }, "2009-12-28"},
        {"opt 6 Sun", [] { return H::dateWithDay(2, Jan, 2011, 6); }, "2011-01-04"},
        {"opt 7 acts as 3, Sat", [] { return H::dateWithDay(1, May, 2010, 7); }, "2010-05-01"},
        {"opt 7 acts as 3, Sun", [] { return H::dateWithDay(1, Jan, 2012, 7); }, "2012-01-02"},
        {"opt -1 acts as 3, Sun", [] { return H::dateWithDay(1, Jan, 2012, -1); }, "2012-01-02"},
        {"lenient day", [] { return H::dateWithDay(31, Apr, 2010, 0); }, "2010-05-01"},
        {"adjust, not moved", [] { return H::adjustDate(makeDay(2010, 5, 1), 3); }, "none"},
        {"adjust, option 0", [] { return H::adjustDate(makeDay(2012, 1, 1), 0); }, "none"},
        {"3rd Mon of Jan 2010", [] { return H::dateWithWeekday(Mon, 3, Jan, 2010); }, "2010-01-18"},
        {"last Mon of May 2010", [] { return H::getLastWeekday(Mon, May, 2010); }, "2010-05-31"},
    });
}

// Joins all dates with single spaces and appends a Hijri year in parentheses only when the date
// carries one; an empty result reads "none".
std::string isoAll(const RuleDates& dates) {
    std::string out;
    for (const RuleDate& date : dates) {
        out += (out.empty() ? "" : " ") + isoDate(date.day);
        if (date.hijriYear) {
            out += "(" + std::to_string(*date.hijriYear) + ")";
        }
    }
    return out.empty() ? "none" : out;
}

// Inside the stored tables their rows (which differ from the Umm al-Qura calendar by a day in some
// years); outside them the Hijri calendar, with the Hijri year of each day.
TEST(HolidayPrimitives, IslamicFeastsFromTheTablesAndTheHijriCalendar) {
    // One HijriCalendar serves every case through the lambdas' reference capture. Dates marked
    // stored come without a Hijri year, and computed ones carry it. A Gregorian year that holds
    // the same feast twice yields both dates with consecutive Hijri years.
    HijriCalendar hijri;
    const std::vector<std::tuple<const char*, std::function<RuleDates()>, const char*>> cases = {
        {"new year 1988", [&] { return H::getIslamicNewYear(1988, hijri); }, "1988-08-14(1409)"},
        {"new year 1989, stored", [&] { return H::getIslamicNewYear(1989, hijri); }, "1989-08-02"},
        {"new year 2012, stored", [&] { return H::getIslamicNewYear(2012, hijri); }, "2012-11-15"},
        {"new year 2013", [&] { return H::getIslamicNewYear(2013, hijri); }, "2013-11-04(1435)"},
        {"new year 2026", [&] { return H::getIslamicNewYear(2026, hijri); }, "2026-06-16(1448)"},
        {"new year 2041, twice", [&] { return H::getIslamicNewYear(2041, hijri); },
         "2041-01-04(1463) 2041-12-25(1464)"},
        {"Eid al-Fitr 2007", [&] { return H::getRamadanFeast(2007, 0, hijri); }, "2007-10-13(1428)"},
        {"Eid al-Fitr 2008, stored", [&] { return H::getRamadanFeast(2008, 0, hijri); }, "2008-10-01"},
        {"Eid al-Fitr 2015, stored", [&] { return H::getRamadanFeast(2015, 0, hijri); }, "2015-07-19"},
        {"Eid al-Fitr 2026", [&] { return H::getRamadanFeast(2026, 0, hijri); }, "2026-03-20(1447)"},
        {"Eid al-Fitr 2009 (Sun), opt 1, stored", [&] { return H::getRamadanFeast(2009, 1, hijri); },
         "2009-09-21"},
        {"Eid al-Fitr 2025 (Sun), opt 3", [&] { return H::getRamadanFeast(2025, 3, hijri); },
         "2025-03-31(1446)"},
        {"Eid al-Fitr 2000, twice", [&] { return H::getRamadanFeast(2000, 0, hijri); },
         "2000-01-08(1420) 2000-12-27(1421)"},
        {"Laylat al-Qadr 2010, stored", [&] { return H::getLaylat_al_Qadr(2010, hijri); }, "2010-09-07"},
        {"Laylat al-Qadr 2026", [&] { return H::getLaylat_al_Qadr(2026, hijri); }, "2026-03-17(1447)"},
        {"Laylat al-Qadr 2000, twice", [&] { return H::getLaylat_al_Qadr(2000, hijri); },
         "2000-01-05(1420) 2000-12-24(1421)"},
        {"Eid al-Adha 1980, stored", [&] { return H::getSacrificeFeast(1980, hijri); }, "1980-10-17"},
        {"Eid al-Adha 2021, stored", [&] { return H::getSacrificeFeast(2021, hijri); }, "2021-07-23"},
        {"Eid al-Adha 2022", [&] { return H::getSacrificeFeast(2022, hijri); }, "2022-07-09(1443)"},
        {"Eid al-Adha 2026", [&] { return H::getSacrificeFeast(2026, hijri); }, "2026-05-27(1447)"},
        {"Mawlid 2013, stored", [&] { return H::getMohamedBirthday(2013, hijri); }, "2013-01-24"},
        {"Mawlid 2026", [&] { return H::getMohamedBirthday(2026, hijri); }, "2026-08-25(1448)"},
        {"Mawlid 2015, twice", [&] { return H::getMohamedBirthday(2015, hijri); },
         "2015-01-03(1436) 2015-12-23(1437)"},
        // The first Hijri new year; nothing before the Hijra, nor where days or ICU give out.
        {"new year 622", [&] { return H::getIslamicNewYear(622, hijri); }, "0622-07-19(1)"},
        {"Eid al-Adha 621", [&] { return H::getSacrificeFeast(621, hijri); }, "none"},
        {"new year 0", [&] { return H::getIslamicNewYear(0, hijri); }, "none"},
        {"far past", [&] { return H::getSacrificeFeast(INT_MIN, hijri); }, "none"},
        {"far future", [&] { return H::getSacrificeFeast(INT_MAX, hijri); }, "none"},
    };
    for (const auto& [what, rule, expected] : cases) {
        EXPECT_EQ(isoAll(rule()), expected) << what;
    }
}

// Walks every row of each stored table from its first year and expects exactly that one date back,
// with no Hijri year appended, which is how a stored row is told apart from a computed one. Row i
// belongs to year first + i; for example islamicNewYear row 23 is 1989+23=2012, giving 2012-11-15
// as the case above also expects.
TEST(HolidayPrimitives, EveryStoredRowIsKeptOverItsWholeRange) {
    struct Table {
        const char* name;
        int first;
        std::vector<const char*> dates;
        std::function<RuleDates(int, HijriCalendar&)> rule;
    };
    const std::vector<Table> tables = {
        {"orthodoxEasterSunday",
         1982,
         {"04-18", "05-08", "04-22", "04-14", "05-04", "04-19", "04-10", "04-30", "04-15", "04-07",
          "04-26", "04-18", "05-01", "04-23", "04-14", "04-27", "04-19", "04-11", "04-30", "04-15",
          "05-05", "04-27", "04-11", "05-01", "04-23", "04-08", "04-27", "04-19", "04-04", "04-24",
          "04-15", "05-05", "04-20", "04-12", "05-01", "04-16", "04-08", "04-28", "04-19", "05-02"},
         [](int year, HijriCalendar&) {
             // Wrapped as a single RuleDate without a Hijri year so it formats like the Islamic
             // rows; every listed year is after 1582, where the earlier tests show a result
             // exists.
             return RuleDates{RuleDate{*H::getOrthodoxEaster(year), std::nullopt}};
         }},
        {"islamicNewYear",
         1989,
         {"08-02", "07-23", "07-12", "07-01", "06-20", "06-10", "05-30", "05-19",
          "05-08", "04-28", "04-17", "04-05", "03-26", "03-15", "03-04", "02-22",
          "02-10", "01-31", "01-20", "12-29", "12-18", "12-07", "11-26", "11-15"},
         [](int year, HijriCalendar& hijri) { return H::getIslamicNewYear(year, hijri); }},
        {"Eidul_Fitr",
         2008,
         {"10-01", "09-20", "09-10", "08-31", "08-19", "08-08", "07-29", "07-19"},
         [](int year, HijriCalendar& hijri) { return H::getRamadanFeast(year, 0, hijri); }},
        {"Eid_al_adha",
         1980,
         {"10-17", "10-06", "09-26", "09-15", "09-04", "08-24", "08-14", "08-03", "07-23", "07-21", "07-02",
          "06-21", "06-10", "05-30", "05-20", "05-09", "04-28", "04-17", "04-07", "03-27", "03-16", "03-05",
          "02-22", "02-11", "02-01", "01-20", "12-30", "12-19", "12-08", "11-27", "11-16", "11-06", "10-26",
          "10-15", "10-04", "09-23", "09-11", "09-01", "08-21", "08-11", "07-31", "07-23"},
         [](int year, HijriCalendar& hijri) { return H::getSacrificeFeast(year, hijri); }},
        {"Mawlid",
         2008,
         {"03-20", "03-09", "02-26", "02-15", "02-04", "01-24"},
         [](int year, HijriCalendar& hijri) { return H::getMohamedBirthday(year, hijri); }},
    };
    HijriCalendar hijri;
    for (const Table& table : tables) {
        for (std::size_t i = 0; i < table.dates.size(); ++i) {
            const int year = table.first + static_cast<int>(i);
            EXPECT_EQ(isoAll(table.rule(year, hijri)), std::to_string(year) + "-" + table.dates[i])
                << table.name << " " << year;
        }
    }
}

// --- Rows ----------------------------------------------------------------------------------------

std::optional<Day> secondSaturdayOfJune(int year) {
    // Any function from a year to an optional Day can serve as a row's rule through custom.
    return nthWeekday(Sat, 2, Jun, year);
}

// Years not listed produce no entry, as the 2022 expectations show.
constexpr YearDate kListed[] = {{2009, 5, 9}, {2010, 5, 19}};

// Each row pairs a title with a date rule, optionally a year condition and a suffix; a suffix
// appends the running Hijri or Hebrew year, as in Islamic New Year(1431). observedPair moves a
// weekend date and keeps the original as actual, and plus(n) shifts a rule's date by n days.
constexpr HolidayRow kRows[] = {
    {"Christmas Day", observedPair(25, Dec, 1)},
    {"New Year's Day", observedPair(1, Jan, 1)},
    {"Labour Day(day in lieu)", fixed(2, May), onlyIn({2009})},
    {"From 2010", fixed(3, Mar), yearsFrom(2010)},
    {"Orthodox Easter Monday", orthodoxEaster().plus(1)},
    {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
    {"Rosh HaShanah*", fixed(19, Sep), always, TitleSuffix::Hebrew},
    {"Listed", byYear(kListed)},
    {"Hook", custom(&secondSaturdayOfJune)},
    {"Eid al-Fitr Holiday", eidAlFitr().plus(1)},
};

// One line per entry: title, date, and then the original day only when the entry was moved.
std::vector<std::string> describe(const HolidayList& list) {
    std::vector<std::string> out;
    for (const HolidayEntry& e : list) {
        out.push_back(e.title + " " + iso(e.date) + (e.actual ? " " + iso(e.actual) : ""));
    }
    return out;
}

TEST(HolidayRows, EvaluationByYear) {
    const std::vector<std::string> y2009 = {
        "Christmas Day 2009-12-25",
        "New Year's Day 2009-01-01",
        "Labour Day(day in lieu) 2009-05-02",
        "Orthodox Easter Monday 2009-04-20",
        "Islamic New Year(1431) 2009-12-18",
        "Rosh HaShanah*(5770) 2009-09-19",
        "Listed 2009-05-09",
        "Hook 2009-06-13",
        "Eid al-Fitr Holiday 2009-09-21",
    };
    // In 2009 Christmas is a Friday and New Year's Day a Thursday, so neither moves and no actual
    // day is shown; the list keeps the row order.
    EXPECT_EQ(describe(H::holidaysForRows(kRows, 2009)), y2009);

    const std::vector<std::string> y2010 = {
        "Christmas Day 2010-12-27 2010-12-25",
        "New Year's Day 2010-01-01",
        "From 2010 2010-03-03",
        "Orthodox Easter Monday 2010-04-05",
        "Islamic New Year(1432) 2010-12-07",
        "Rosh HaShanah*(5771) 2010-09-19",
        "Listed 2010-05-19",
        "Hook 2010-06-12",
        "Eid al-Fitr Holiday 2010-09-11",
    };
    // In 2010 Christmas is a Saturday and moves to Monday the 27th, keeping the 25th as actual;
    // the 2009-only row drops out and the from-2010 row appears.
    EXPECT_EQ(describe(H::holidaysForRows(kRows, 2010)), y2010);

    // Past the stored tables the computed dates, the new year with its own Hijri year; nothing from the
    // listed years or the year conditions.
    const std::vector<std::string> y2022 = {
        "Christmas Day 2022-12-26 2022-12-25",
        "New Year's Day 2022-01-03 2022-01-01",
        "From 2010 2022-03-03",
        "Orthodox Easter Monday 2022-04-25",
        "Islamic New Year(1444) 2022-07-30",
        "Rosh HaShanah*(5783) 2022-09-19",
        "Hook 2022-06-11",
        "Eid al-Fitr Holiday 2022-05-03",
    };
    EXPECT_EQ(describe(H::holidaysForRows(kRows, 2022)), y2022);
}

// The suffix is added after the lookup, so the lookup key stays the bare English title and the
// translated title still gets its Hijri year.
TEST(HolidayRows, HijriSuffixFollowsTheLookedUpTitle) {
    const HolidayRow row{"Islamic New Year", fixed(1, Jan), always, TitleSuffix::Hijri};
    const TextLookup french = [](std::string_view key) {
        return key == "Islamic New Year" ? std::string("Nouvel An islamique") : std::string(key);
    };
    for (auto [year, title] : std::vector<std::pair<int, std::string>>{{2007, "Nouvel An islamique(1428)"},
                                                                       {2008, "Nouvel An islamique(1430)"},
                                                                       {2012, "Nouvel An islamique(1434)"}}) {
        HolidayList out;
        HijriCalendar hijri;
        // A fresh list and calendar for each year, so the single entry checked belongs to that
        // year alone.
        H::appendRow(row, year, french, hijri, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].title, title);
    }
}

// --- Sorting -------------------------------------------------------------------------------------

std::vector<std::string> sortedTitles(std::vector<std::string> titles, const char* locale) {
    // The scoped context sets the device locale for the rest of this helper; the collator is made
    // after it so that it follows that language.
    ScopedDeviceContext context(DeviceContext::forLocale(locale));
    HolidayList list;
    for (auto& t : titles) {
        list.push_back({t, makeDay(2010, 1, 1), std::nullopt});
    }
    const auto collator = H::titleCollator();
    EXPECT_NE(collator, nullptr);
    // false selects ordering by title through the collator; all dates are equal, so only the
    // titles decide.
    H::sortHolidays(list, false, collator.get());
    std::vector<std::string> out;
    for (auto& e : list) {
        out.push_back(e.title);
    }
    return out;
}

TEST(HolidaySort, ByTitleIsCaseInsensitiveAndFollowsTheDeviceLanguage) {
    using V = std::vector<std::string>;
    EXPECT_EQ(sortedTitles({"cherry", "Banana", "apple"}, "en_US"), (V{"apple", "Banana", "cherry"}));
    // The same three titles sort differently by language: Swedish puts Ö after Z, while German
    // files it with O.
    EXPECT_EQ(sortedTitles({"Ödla", "Zebra", "Apa"}, "sv_SE"), (V{"Apa", "Zebra", "Ödla"}));
    EXPECT_EQ(sortedTitles({"Ödla", "Zebra", "Apa"}, "de_DE"), (V{"Apa", "Ödla", "Zebra"}));
}

TEST(HolidaySort, ByDateKeepsEqualDatesInRowOrder) {
    HolidayList list = {
        {"b", makeDay(2010, 5, 1), {}}, {"a", makeDay(2010, 1, 1), {}}, {"c", makeDay(2010, 5, 1), {}}};
    // The two May 1 entries keep their input order, b before c, so the date sort is stable; no
    // collator is needed for date order.
    H::sortHolidays(list, true, nullptr);
    EXPECT_EQ(list[0].title + list[1].title + list[2].title, "abc");
}

// --- Dispatch ------------------------------------------------------------------------------------

TEST(HolidayDispatch, ReadsTextsAsIntValueDoes) {
    // Expected values follow this reading: leading whitespace is skipped, an optional sign is
    // taken, and decimal digits are read up to the first other character. Text with no leading
    // digits gives 0, and overflow is clamped to the int range.
    const std::vector<std::pair<const char*, int>> cases = {
        {"81", 81},
        {"-3", -3},
        {"abc", 0},
        {"", 0},
        {" 12x", 12},
        {"+7", 7},
        {"1e3", 1},
        {"- 3", 0},
        {"007", 7},
        {"\t-0", 0},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (auto [text, value] : cases) {
        EXPECT_EQ(H::intValue(text), value) << '"' << text << '"';
    }
}

TEST(HolidayDispatch, ValuesOutsideTheCatalogueAddNoList) {
    // -3, 84 and 4294967296, which reads as INT_MAX, fall outside indexes 0..83 and are dropped;
    // the lists that are kept stay in input order.
    const auto texts =
        H::initWithNations(std::vector<std::string>{"-3", "84", "4294967296", "abc", "37"}, 2050);
    ASSERT_EQ(texts.countOfNation(), 2u); // "abc" reads as 0 (Argentina), then the Jewish calendar
    EXPECT_EQ(texts.nationalHolidays()[0], *H::holidaysForNation(0, 2050));
    // 2050 is outside 2000–2049, so index 37 yields only the notice.
    EXPECT_EQ(texts.titleForNation(1, 0), H::kJewishNotice);

    // Integer input follows the same rule: only 83 is valid, and holidaysForNation itself returns
    // no list for -1 or 84.
    const auto ints = H::initWithNations(std::vector<int>{-1, 84, INT_MIN, INT_MAX, 83}, 2010);
    EXPECT_EQ(ints.countOfNation(), 1u);
    EXPECT_FALSE(H::holidaysForNation(-1, 2010).has_value());
    EXPECT_FALSE(H::holidaysForNation(84, 2010).has_value());
}

TEST(HolidayDispatch, JewishCalendarOutsideItsTableIsOneUndatedNotice) {
    HolidayContext context;
    // The brackets show that the notice's title also goes through the lookup.
    context.lookup = [](std::string_view key) { return "[" + std::string(key) + "]"; };
    for (int year : {1999, 2050, 1700, -1}) {
        const auto engine = H::initWithNations(std::vector<std::string>{"37"}, year, context);
        ASSERT_EQ(engine.countOfNation(), 1u);
        ASSERT_EQ(engine.countOfHolidaysForNation(0), 1u) << year;
        EXPECT_EQ(engine.titleForNation(0, 0), "[Jewish Holidays (2000~2049 only)]"); // looked up too
        EXPECT_FALSE(engine.dateForNation(0, 0).has_value());
    }
    // Inside 2000–2049 every entry of the Jewish list carries a date.
    const auto inTable = H::initWithNations(std::vector<std::string>{"37"}, 2009, context);
    for (const HolidayEntry& e : inTable.nationalHolidays()[0]) {
        EXPECT_TRUE(e.date.has_value()) << e.title;
    }
}

TEST(HolidayDispatch, AccessorsReadOutOfRangeIndexesAsEmpty) {
    // In 2050 country 37 has just the notice entry, so entry 1 of its list and country 5 are both
    // out of range.
    const auto engine = H::initWithNations(std::vector<int>{37}, 2050);
    EXPECT_EQ(engine.countOfHolidaysForNation(1), 0u);
    EXPECT_EQ(engine.titleForNation(0, 1), "");
    EXPECT_EQ(engine.titleForNation(5, 0), "");
    EXPECT_FALSE(engine.dateForNation(0, 7).has_value());
}

// Every country, every year 1700-2100 and a few far ones, both orders: sorted, and undated only for the
// Jewish notice.
TEST(HolidayDispatch, EveryBuilderEveryYearYieldsASortedDatedList) {
    std::vector<int> all(kNationCount);
    for (int i = 0; i < kNationCount; ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    const auto collator = H::titleCollator();
    ASSERT_NE(collator, nullptr);
    // Each pass builds its own context, so every list is checked with the comparator of the sort
    // that produced it.
    for (bool byDate : {true, false}) {
        HolidayContext context;
        context.sortWithDate = byDate;
        // Edge and far years beyond 1700–2100 check that every builder still produces lists for
        // them.
        std::vector<int> years = {-1, 0, 1, 1582, 9999};
        for (int year = 1700; year <= 2100; ++year) {
            years.push_back(year);
        }
        for (int year : years) {
            const auto engine = H::initWithNations(all, year, context);
            ASSERT_EQ(engine.countOfNation(), static_cast<std::size_t>(kNationCount));
            for (int n = 0; n < kNationCount; ++n) {
                const HolidayList& list = engine.nationalHolidays()[static_cast<std::size_t>(n)];
                // Only country 37 outside 2000–2049 gets the undated notice, as a list of exactly
                // one entry.
                const bool notice = n == 37 && (year < 2000 || year > 2049);
                if (notice) {
                    ASSERT_EQ(list.size(), 1u);
                    EXPECT_FALSE(list[0].date.has_value());
                    continue;
                }
                for (std::size_t i = 0; i < list.size(); ++i) {
                    ASSERT_TRUE(list[i].date.has_value()) << n << " " << year << " " << list[i].title;
                    // An entry is either unmoved, with actual empty, or moved away from its actual
                    // day, so the two must differ.
                    ASSERT_NE(list[i].actual, list[i].date) << n << " " << year << " " << list[i].title;
                    if (i == 0) {
                        continue;
                    }
                    // Neighbouring entries must compare as in order, a result of zero or less,
                    // under the comparator that the chosen sort uses.
                    const auto order = byDate ? H::sortWithDate(list[i - 1], list[i])
                                              : H::sortWithName(list[i - 1], list[i], *collator);
                    ASSERT_TRUE(order <= 0) << n << " " << year << " " << list[i].title;
                }
            }
        }
    }
}

} // namespace
} // namespace vantro
