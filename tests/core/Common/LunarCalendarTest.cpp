/*
 * Checks solarToLunar, lunarToSolar and lunarCalcWithComponents against a reference that walks the
 * calendar one day at a time from a known anchor day, taking month lengths and leap months from
 * detail::lunarMonthTable. walkFrom does the walking. walkedLunarCalc answers one query by walking
 * from the anchor for its year. WalkAnswers walks each of the four anchors once and indexes every
 * step, so the exhaustive tests can compare every solar and lunar input from 1899 to 2044, valid
 * or not, while only sampling the slow per-query walk. Further tests round-trip every walked day,
 * check fixed Korean dates, and compare with ICU's dangi calendar.
 */
#include "Common/Calendar/LunarCalendar.hpp"

#include "Common/Calendar/CalendarDay.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <vector>

using namespace vantro;

namespace {

// Formats a date as zero-padded year-month-day, or "none" when absent, so results compare and
// print as one string; 2010-2-14 becomes "2010-02-14".
std::string text(const std::optional<DayFields>& f) {
    if (!f) {
        return "none";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", f->year, f->month, f->day);
    return buffer;
}

// Copies the lunar date into plain fields so it compares as text with the walk's DayFields.
std::optional<DayFields> fields(const std::optional<LunarDate>& d) {
    return d ? std::optional<DayFields>(DayFields{d->year, d->month, d->day}) : std::nullopt;
}

// Splits a Day into its solar fields and keeps an absent result absent.
std::optional<DayFields> fields(const std::optional<Day>& d) {
    return d ? std::optional<DayFields>(fieldsOf(*d)) : std::nullopt;
}

// ---- The reference: the conversion as a plain day-by-day walk from a known day -------------------------

struct Anchor {
    int solarYear; // starts on 1 January
    int lunarYear;
    int lunarMonth;
    int lunarDay;
    // Length of the lunar month under way on the anchor day; the walk counts days toward it before
    // moving to the next month.
    int monthDays;
    // Length of February in solarYear: 29 for 2000 and 1940, 28 for 1970 and 1900. The walk
    // recomputes it only at each later 1 January.
    int februaryDays;
};

// Ordered from latest to earliest so anchorIndexFor can take the first anchor not after a year.
// Each walk runs on to the end of lunar 2043, so every later year is also reached from any earlier
// anchor.
constexpr Anchor kAnchors[] = {
    {2000, 1999, 11, 25, 30, 29}, // input years 2000..2043
    {1970, 1969, 11, 24, 30, 28}, // 1970..1999
    {1940, 1939, 11, 22, 29, 29}, // 1940..1969
    {1900, 1899, 12, 1, 30, 28},  // 1900..1939
};

// Picks the latest anchor at or before year: 1985 gives index 1, the 1970 anchor, and any year
// below 1940, 1899 included, gives the 1900 anchor. Lunar inputs use the same index, because each
// anchor's 1 January still lies in the previous lunar year.
int anchorIndexFor(int year) {
    return year >= 2000 ? 0 : year >= 1970 ? 1 : year >= 1940 ? 2 : 3;
}

// One day of the walk: the solar date, the lunar date on it, and whether that lunar month is the
// leap repeat of its number.
struct Step {
    DayFields solar;
    DayFields lunar;
    bool leapMonth;
};

// Calls `visit` with every step of the walk from `anchor` until it returns true, or until the lunar year
// passes 2043, when the walk fails.
template <typename Visit>
bool walkFrom(const Anchor& anchor, Visit&& visit) {
    // Row year - 1899 of the table holds the codes of that lunar year, one per month.
    const auto code = [](int year, int month) {
        return detail::lunarMonthTable.at(static_cast<size_t>(year - 1899))
            .at(static_cast<size_t>(month - 1));
    };
    DayFields solar{anchor.solarYear, 1, 1};
    int february = anchor.februaryDays;
    DayFields lunar{anchor.lunarYear, anchor.lunarMonth, anchor.lunarDay};
    int length = anchor.monthDays;
    bool leap = false;
    for (;;) {
        // The visitor sees each step before the walk advances, so the anchor day itself can match.
        if (visit(Step{solar, lunar, leap})) {
            return true;
        }
        // Rebuilt every step from the current february, so the lengths follow the solar year being
        // walked.
        const int solarLengths[] = {31, february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // 31 December rolls the year and recomputes February by the Gregorian rule. 2000 gets 29
        // as a multiple of 400, 1900 gets 28 as a multiple of 100 but not of 400, 2012 gets 29 and
        // 2010 gets 28.
        if (solar.month == 12 && solar.day == 31) {
            solar = {solar.year + 1, 1, 1};
            const int y = solar.year;
            february = y % 400 == 0 ? 29 : y % 100 == 0 ? 28 : y % 4 == 0 ? 29 : 28;
        } else if (solar.day == solarLengths[solar.month - 1]) {
            solar = {solar.year, solar.month + 1, 1};
        } else {
            ++solar.day;
        }

        const int c = code(lunar.year, lunar.month);
        const int c12 = code(lunar.year, 12);
        // Month 12 ends the year at day 29 when its code is 1, and at day 30 when it is 2.
        // Stepping past lunar 2043 ends the walk with false, so the last step visited is the last
        // day of lunar 2043.
        if (lunar.month == 12 && ((c12 == 1 && lunar.day == 29) || (c12 == 2 && lunar.day == 30))) {
            if (lunar.year + 1 > 2043) {
                return false;
            }
            lunar = {lunar.year + 1, 1, 1};
            leap = false;
            // Month 1 of the new year takes 29 days only for code 1.
            length = code(lunar.year, 1) == 1 ? 29 : 30;
        } else if (lunar.day < length) {
            ++lunar.day;
        } else if (c >= 3 && c <= 6 && !leap) {
            leap = true;
            lunar.day = 1;
            length = (c == 3 || c == 5) ? 29 : 30;
        } else {
            lunar = {lunar.year, lunar.month + 1, 1};
            leap = false;
            // The next ordinary month is 29 days for codes 1, 3 and 4 and 30 otherwise. So 3 and 4
            // differ only in the length of the leap month, as do 5 and 6.
            const int next = code(lunar.year, lunar.month);
            length = (next == 1 || next == 3 || next == 4) ? 29 : 30;
        }
    }
}

bool same(const DayFields& a, int y, int m, int d) {
    return a.year == y && a.month == m && a.day == d;
}

// Type 1 reads the input as a solar date and returns the lunar date on it. Type 2 reads it as a
// lunar date in the leap or ordinary month and returns its solar day. Any other type never
// matches, so the walk runs to its end and gives none, as it does for an input the walk never
// reaches, such as 30 February.
std::optional<DayFields> walkedLunarCalc(int year, int month, int day, int type, bool leapMonth) {
    // Years outside 1900..2043 give none before any walk, so lunar 1899 dates are refused although
    // the 1900 walk visits them.
    if (year < 1900 || year > 2043) {
        return std::nullopt;
    }
    std::optional<DayFields> result;
    // Returning whether a result is set stops the walk at the first match; leapMonth plays no part
    // for type 1.
    walkFrom(kAnchors[anchorIndexFor(year)], [&](const Step& s) {
        if (type == 1 && same(s.solar, year, month, day)) {
            result = s.lunar;
        } else if (type == 2 && same(s.lunar, year, month, day) && s.leapMonth == leapMonth) {
            result = s.solar;
        }
        return result.has_value();
    });
    return result;
}

// What the walk answers for every input at once. A walk stops at its first matching step, so the answer
// for an input is the first matching step of the whole walk from that input's anchor, and none when no
// step matches before the walk ends. Walking each anchor once replaces a walk per input.
class WalkAnswers {
public:
    // Walks every anchor to its end, with the visitor always returning false, and records each
    // step in that anchor's two maps. emplace keeps the first entry for a key, which is the step a
    // single walk would stop at. Only the 1900 walk, which spans all the others, is kept as the
    // list of steps.
    WalkAnswers() {
        for (size_t a = 0; a < 4; ++a) {
            walkFrom(kAnchors[a], [&](const Step& s) {
                m_lunarOf[a].emplace(key(s.solar), s.lunar);
                m_solarOf[a].emplace(std::tuple_cat(key(s.lunar), std::make_tuple(s.leapMonth)), s.solar);
                if (a == 3) {
                    m_steps.push_back(s);
                }
                return false;
            });
        }
    }

    // Same range check and anchor as walkedLunarCalc, then a map lookup: the solar key for type 1
    // and the lunar key with its leap flag for anything else. The tests call it only with 1 or 2.
    std::optional<DayFields> lunarCalc(int year, int month, int day, int type, bool leapMonth) const {
        if (year < 1900 || year > 2043) {
            return std::nullopt;
        }
        const auto a = static_cast<size_t>(anchorIndexFor(year));
        if (type == 1) {
            const auto it = m_lunarOf[a].find({year, month, day});
            return it == m_lunarOf[a].end() ? std::nullopt : std::optional<DayFields>(it->second);
        }
        const auto it = m_solarOf[a].find({year, month, day, leapMonth});
        return it == m_solarOf[a].end() ? std::nullopt : std::optional<DayFields>(it->second);
    }

    // Every step from 1900-01-01 (lunar 1899-12-01) to the last day of lunar 2043.
    const std::vector<Step>& steps() const { return m_steps; }

private:
    static std::tuple<int, int, int> key(const DayFields& f) { return {f.year, f.month, f.day}; }

    // Per anchor: solar date to the lunar date on it.
    std::map<std::tuple<int, int, int>, DayFields> m_lunarOf[4];
    // Per anchor: lunar date plus leap flag to its solar day; the flag keeps a leap month apart
    // from the ordinary month of the same number.
    std::map<std::tuple<int, int, int, bool>, DayFields> m_solarOf[4];
    std::vector<Step> m_steps;
};

// Built on first use and shared by the tests below, so the four full walks run once per test
// program.
const WalkAnswers& walkAnswers() {
    static const WalkAnswers answers;
    return answers;
}

// ---- Tests ----------------------------------------------------------------------------------------------

TEST(LunarCalendar, EdgeCases) {
    struct Case {
        int type;
        int y, m, d;
        bool leap;
        const char* expected;
    };
    const Case cases[] = {
        {1, 2000, 1, 1, false, "1999-11-25"}, // the anchor day itself
        {1, 2010, 2, 14, false, "2010-01-01"},  {2, 2010, 1, 1, false, "2010-02-14"},
        {2, 2020, 4, 1, true, "2020-05-23"},    {2, 2020, 4, 1, false, "2020-04-23"},
        {2, 2033, 11, 1, true, "2033-12-22"},   {2, 2021, 4, 1, true, "none"}, // 2021 has no leap month
        {2, 2010, 2, 30, false, "none"},        {2, 2010, 1, 30, false, "2010-03-15"},
        {1, 1900, 1, 15, false, "1899-12-15"},  {1, 1900, 1, 1, false, "1899-12-01"},
        {1, 1900, 1, 31, false, "1900-01-01"},  {1, 1899, 12, 31, false, "none"},
        {1, 2044, 1, 1, false, "none"},         {2, 1899, 12, 1, false, "none"},
        {2, 2044, 1, 1, false, "none"},         {1, 2043, 12, 31, false, "2043-12-01"},
        {2, 2043, 12, 30, false, "2044-01-29"},                                  // the last day of the table
        {2, 2043, 12, 31, false, "none"},       {1, 2010, 2, 29, false, "none"}, // no such solar day
        {1, 2012, 2, 29, false, "2012-02-08"},  {1, 2000, 2, 29, false, "2000-01-25"},
        {1, 1900, 2, 29, false, "none"},        {1, 2010, 3, 15, false, "2010-01-30"},
        {0, 2010, 2, 14, false, "none"},        {3, 2010, 2, 14, false, "none"},
    };
    // Each case must match both its written answer and the reference walk, so an error in either
    // one shows up.
    for (const Case& c : cases) {
        const std::string got = text(lunarCalcWithComponents(c.y, c.m, c.d, c.type, c.leap));
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.y << "-" << c.m << "-" << c.d
                                        << (c.leap ? " leap" : ""));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(got, text(walkedLunarCalc(c.y, c.m, c.d, c.type, c.leap)));
    }
}

TEST(LunarCalendar, EverySolarInputMatchesTheWalk) {
    const WalkAnswers& walk = walkAnswers();
    int converted = 0;
    // One year past each end, months 0..13 and days 0..32 put impossible and out-of-range inputs
    // into the comparison too.
    for (int y = 1899; y <= 2044; ++y) {
        for (int m = 0; m <= 13; ++m) {
            for (int d = 0; d <= 32; ++d) {
                const auto got = fields(solarToLunar(y, m, d));
                const std::string expected = text(walk.lunarCalc(y, m, d, 1, false));
                ASSERT_EQ(text(got), expected) << y << "-" << m << "-" << d;
                // A solar input takes no leap flag into account, so passing true must give the
                // same answer.
                ASSERT_EQ(text(lunarCalcWithComponents(y, m, d, 1, true)), expected);
                if (got) {
                    ++converted;
                }
                // About one input in 97 also goes through the direct walk, which repeats a whole
                // walk per call. For example, 1900-10-06 gives 58900 + 70 + 6 = 58976 = 97 × 608.
                if ((y * 31 + m * 7 + d) % 97 == 0) {
                    ASSERT_EQ(text(walkedLunarCalc(y, m, d, 1, false)), expected)
                        << y << "-" << m << "-" << d;
                }
            }
        }
    }
    // Every solar day from 1900-01-01 to 2043-12-31, and nothing else.
    const auto first = makeDay(1900, 1, 1);
    const auto last = makeDay(2043, 12, 31);
    // (last - first).count() counts the steps between the two days, hence the + 1.
    EXPECT_EQ(converted, (last - first).count() + 1);
}

TEST(LunarCalendar, EveryLunarInputMatchesTheWalk) {
    const WalkAnswers& walk = walkAnswers();
    for (int y = 1899; y <= 2044; ++y) {
        for (int m = 0; m <= 13; ++m) {
            // Days run to 31, one past any lunar month, and each date is asked with both leap
            // flags.
            for (int d = 0; d <= 31; ++d) {
                for (const bool leap : {false, true}) {
                    const std::string expected = text(walk.lunarCalc(y, m, d, 2, leap));
                    ASSERT_EQ(text(fields(lunarToSolar(y, m, d, leap))), expected)
                        << y << "-" << m << "-" << d << (leap ? " leap" : "");
                    ASSERT_EQ(text(lunarCalcWithComponents(y, m, d, 2, leap)), expected);
                    // Sampled with modulus 89 instead: 1900-01-11 gives 58900 + 7 + 11 = 58918 =
                    // 89 × 662.
                    if ((y * 31 + m * 7 + d) % 89 == 0) {
                        ASSERT_EQ(text(walkedLunarCalc(y, m, d, 2, leap)), expected)
                            << y << "-" << m << "-" << d << (leap ? " leap" : "");
                    }
                }
            }
        }
    }
}

TEST(LunarCalendar, LunarToSolarGivesTheDayBack) {
    for (const Step& s : walkAnswers().steps()) {
        // Lunar 1899 lies outside the years lunarToSolar accepts.
        if (s.lunar.year < 1900) {
            continue;
        }
        const auto day = makeDay(s.solar.year, s.solar.month, s.solar.day);
        const auto lunar = solarToLunar(s.solar.year, s.solar.month, s.solar.day);
        // Walked days in January 2044 still belong to lunar 2043, but solarToLunar refuses solar
        // 2044, so only lunarToSolar is checked for them.
        if (s.solar.year <= 2043) {
            ASSERT_TRUE(lunar.has_value());
            ASSERT_EQ(text(fields(lunar)), text(s.lunar));
        }
        ASSERT_EQ(lunarToSolar(s.lunar.year, s.lunar.month, s.lunar.day, s.leapMonth), day) << text(s.solar);
        // A date carries no leap mark: without the flag it names the ordinary month of that number.
        if (s.leapMonth) {
            ASSERT_NE(lunarToSolar(s.lunar.year, s.lunar.month, s.lunar.day, false), day) << text(s.solar);
        }
    }
}

// Dates of the Korean calendar around the two corrected table rows (2017 and 2042), and its new years
// and harvest festivals there.
TEST(LunarCalendar, KoreanDatesAroundCorrectedYears) {
    struct Case {
        const char* solar;
        int y, m, d;
        bool leap;
    };
    const Case cases[] = {
        {"2017-01-28", 2017, 1, 1, false},  {"2017-02-25", 2017, 1, 29, false},
        {"2017-02-26", 2017, 2, 1, false},  {"2017-03-27", 2017, 2, 30, false},
        {"2017-03-28", 2017, 3, 1, false},  {"2017-06-24", 2017, 5, 1, true},
        {"2017-10-04", 2017, 8, 15, false}, {"2042-09-28", 2042, 8, 15, false},
        {"2042-11-13", 2042, 10, 1, false}, {"2042-12-11", 2042, 10, 29, false},
        {"2042-12-12", 2042, 11, 1, false}, {"2043-01-10", 2042, 11, 30, false},
        {"2043-01-11", 2042, 12, 1, false}, {"2043-02-10", 2043, 1, 1, false},
    };
    for (const Case& c : cases) {
        // The solar side goes through parseIsoDate and fieldsOf, so those are exercised along with
        // the conversions.
        const Day day = *parseIsoDate(c.solar);
        const DayFields f = fieldsOf(day);
        EXPECT_EQ(solarToLunar(f.year, f.month, f.day), (LunarDate{c.y, c.m, c.d})) << c.solar;
        EXPECT_EQ(lunarToSolar(c.y, c.m, c.d, c.leap), day) << c.solar;
    }
    // The cases move from day 29 straight to day 1 of the next month in lunar 2017 month 1 and
    // 2042 month 10, so day 30 of those months has no solar date.
    EXPECT_FALSE(lunarToSolar(2017, 1, 30, false).has_value());
    EXPECT_FALSE(lunarToSolar(2042, 10, 30, false).has_value());
}

// ICU's Korean (dangi) calendar computes new moons astronomically. It agrees with the table on every day
// but one month: the new moon of 26 February 2017 fell at about 23:58 Korea time, and ICU's approximation
// puts it after midnight, so it ends lunar month 1 of 2017 a day late (30 days) and starts month 2 on
// 27 February.
TEST(LunarCalendar, AgreesWithIcuDangiCalendar) {
    UErrorCode status = U_ZERO_ERROR;
    // A GMT zone keeps each midnight-UTC instant below on its own calendar day.
    std::unique_ptr<icu::Calendar> dangi(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("ko_KR@calendar=dangi"), status));
    ASSERT_TRUE(U_SUCCESS(status));
    ASSERT_STREQ(dangi->getType(), "dangi");

    const Day icuLateFrom = makeDay(2017, 2, 26);
    const Day icuLateTo = makeDay(2017, 3, 27);
    std::vector<std::string> differences;
    // Starts at 1900-01-31, the solar day of lunar 1900-01-01 by the edge cases, and runs to the
    // end of solar 2043.
    for (Day day = makeDay(1900, 1, 31); day <= makeDay(2043, 12, 31); day += std::chrono::days{1}) {
        const DayFields f = fieldsOf(day);
        const auto lunar = solarToLunar(f.year, f.month, f.day);
        ASSERT_TRUE(lunar.has_value());
        // The leap mark is recovered by asking for the ordinary month: if that names another day,
        // this day lies in the leap month.
        const bool leap = lunarToSolar(lunar->year, lunar->month, lunar->day, false) != day;

        // Day counts whole days from the epoch, so multiplying by the milliseconds per day gives
        // that day's midnight in ICU time.
        dangi->setTime(static_cast<UDate>(day.time_since_epoch().count()) * U_MILLIS_PER_DAY, status);
        // The extended year counts from the Korean era, 2333 years before the common one.
        const int year = dangi->get(UCAL_EXTENDED_YEAR, status) - 2333;
        // UCAL_MONTH counts from 0, hence the + 1.
        const int month = dangi->get(UCAL_MONTH, status) + 1;
        const int dayOfMonth = dangi->get(UCAL_DATE, status);
        const bool icuLeap = dangi->get(UCAL_IS_LEAP_MONTH, status) != 0;
        // status keeps the first error through the four get calls, so one check after them covers
        // all of them.
        ASSERT_TRUE(U_SUCCESS(status));
        if (year != lunar->year || month != lunar->month || dayOfMonth != lunar->day || leap != icuLeap) {
            // Differences inside ICU's late window, described above, are allowed; any other
            // differing day is collected.
            if (day < icuLateFrom || day > icuLateTo) {
                differences.push_back(text(f));
            }
        }
    }
    // gtest streams the message only when the expectation fails, so front() is taken only on a
    // non-empty list.
    EXPECT_TRUE(differences.empty()) << differences.size() << " days differ, first " << differences.front();
}

} // namespace
