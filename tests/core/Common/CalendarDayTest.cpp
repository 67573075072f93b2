/*
 * Checks the calendar helpers that work on plain Day values and on Instants: lenient composition
 * of days, UTC text output, weekday rules, day and month arithmetic, midnight in named time zones,
 * and strict ISO date parsing. Each test compares results through isoDate text or Day equality, so
 * a failure shows the wrong date directly.
 */
#include "Common/Calendar/CalendarDay.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <gtest/gtest.h>

using namespace vantro;

// makeDay normalises out-of-range parts instead of refusing them: day 0 is the previous month's
// last day, and month 13 or 0 moves into the next or previous year.
TEST(CalendarDay, LenientCompositionRollsOver) {
    EXPECT_EQ(isoDate(makeDay(2010, 2, 30)), "2010-03-02");
    EXPECT_EQ(isoDate(makeDay(2010, 4, 31)), "2010-05-01");
    EXPECT_EQ(isoDate(makeDay(2010, 3, 0)), "2010-02-28");
    EXPECT_EQ(isoDate(makeDay(2010, 13, 1)), "2011-01-01");
    EXPECT_EQ(isoDate(makeDay(2010, 0, 1)), "2009-12-01");
}

// Whole UTC seconds, before 1970 too (the day before, not a negative time of day).
TEST(CalendarDay, IsoUtcText) {
    // Fractions round toward the earlier second, so -0.5 becomes 23:59:59 of the previous day and
    // .9 is dropped; the last case reaches year 0000.
    const struct {
        double unix;
        const char* text;
    } cases[] = {{0, "1970-01-01T00:00:00Z"},
                 {-1, "1969-12-31T23:59:59Z"},
                 {-0.5, "1969-12-31T23:59:59Z"},
                 {1781586300.9, "2026-06-16T05:05:00Z"},
                 {-86400.0 * 719528, "0000-01-01T00:00:00Z"}};
    for (const auto& c : cases) {
        EXPECT_EQ(isoUtcText(instantFromUnix(c.unix)), c.text) << c.unix;
    }
}

TEST(CalendarDay, WeekdaysAndOrdinals) {
    // Weekdays run from 1 for Sunday to 7 for Saturday.
    EXPECT_EQ(weekdayOf(makeDay(2010, 1, 3)), 1); // Sunday
    EXPECT_EQ(weekdayOf(makeDay(2010, 1, 9)), 7); // Saturday
    EXPECT_EQ(weekdayOrdinalCount(2, 2009), 4);
    EXPECT_EQ(weekdayOrdinalCount(2, 2008), 5);
    EXPECT_EQ(weekdayOrdinalCount(5, 2010), 5);
    // nthWeekday takes weekday, ordinal, month and year: the third Monday of January is the 18th,
    // and lastWeekday takes weekday, month and year.
    EXPECT_EQ(isoDate(nthWeekday(2, 3, 1, 2010)), "2010-01-18");
    EXPECT_EQ(isoDate(nthWeekday(5, 4, 11, 2010)), "2010-11-25");
    EXPECT_EQ(isoDate(lastWeekday(2, 5, 2010)), "2010-05-31");
    EXPECT_EQ(isoDate(lastWeekday(2, 5, 2011)), "2011-05-30");
    EXPECT_EQ(isoDate(lastWeekday(5, 2, 2009)), "2009-02-26");
}

TEST(CalendarDay, DayAndMonthArithmetic) {
    EXPECT_EQ(isoDate(addDays(makeDay(2010, 3, 1), -1)), "2010-02-28");
    EXPECT_EQ(isoDate(addDays(makeDay(2012, 2, 28), 1)), "2012-02-29");
    EXPECT_EQ(isoDate(addDays(makeDay(2010, 12, 31), 1)), "2011-01-01");
    // Adding months keeps the day when it exists and otherwise clamps to the month's last day, so
    // 31 January plus one month is 28 or 29 February.
    EXPECT_EQ(isoDate(addMonths(makeDay(2011, 1, 31), 1)), "2011-02-28");
    EXPECT_EQ(isoDate(addMonths(makeDay(2012, 1, 31), 1)), "2012-02-29");
    EXPECT_EQ(isoDate(addMonths(makeDay(2010, 11, 15), 3)), "2011-02-15");
}

TEST(CalendarDay, MidnightAcrossDaylightSaving) {
    struct Case {
        const char* zone;
        int y, m, d;
    };
    // America/Sao_Paulo moved its clocks at 00:00 until 2018: 2010-10-17 had no midnight.
    for (const Case c : {Case{"America/New_York", 2010, 3, 14}, Case{"America/New_York", 2010, 11, 7},
                         Case{"America/Sao_Paulo", 2010, 10, 17}, Case{"Asia/Seoul", 2010, 6, 1},
                         Case{"UTC", 2000, 2, 29}}) {
        const Day day = makeDay(c.y, c.m, c.d);
        const Instant start = startOfDay(day, c.zone);
        // startOfDay and dayOf invert each other, and one second before the start already belongs
        // to the previous day, on days with a clock change too.
        EXPECT_EQ(dayOf(start, c.zone), day) << c.zone;
        EXPECT_EQ(dayOf(Instant{start.seconds - 1}, c.zone), addDays(day, -1)) << c.zone;
        // Next midnight is a calendar day later, whatever the number of seconds in between.
        EXPECT_EQ(dayOf(startOfDay(addDays(day, 1), c.zone), c.zone), addDays(day, 1)) << c.zone;
    }
    // The day without midnight starts at 01:00 local time (03:00 UTC).
    EXPECT_DOUBLE_EQ(unixFromInstant(startOfDay(makeDay(2010, 10, 17), "America/Sao_Paulo")), 1287284400.0);
}

// Only zero-padded YYYY-MM-DD with a real day parses; unlike makeDay, 30 February is refused
// rather than rolled over.
TEST(CalendarDay, IsoDatesParseStrictly) {
    EXPECT_EQ(parseIsoDate("2010-02-14"), makeDay(2010, 2, 14));
    for (const char* bad :
         {"2010-02-30", "2010-2-14", "20100214", "2010-02-14x", "abcd-ef-gh", "", "2010-13-01"}) {
        EXPECT_FALSE(parseIsoDate(bad).has_value()) << bad;
    }
}
