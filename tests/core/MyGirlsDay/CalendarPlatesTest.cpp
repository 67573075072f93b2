/*
 * Checks the calendar screen's month plates: the Sunday-first day grid of a month, six consecutive
 * months kept around today, and touch handling where plates follow a drag, turn by whole months on
 * release, and hide again when a two-second idle timer fires.
 */
#include "MyGirlsDay/MyGirlsDayCalendarPlates.hpp"
#include "RecordingEffects.hpp"

#include <gtest/gtest.h>

using namespace vantro;

namespace {

// Months at indexes 2 and 3 are the two plates on screen.
std::vector<PlateMonth> visible(const MyGirlsDayCalendarPlates& plates) {
    return {plates.months()[2], plates.months()[3]};
}

} // namespace

TEST(CalendarPlates, FiveOrSixRowsFromTheTrailingDaysOfThePreviousMonth) {
    const struct {
        PlateMonth month;
        std::string firstCell;
        std::string lastCell;
        std::size_t rows;
    } cases[] = {
        {{2015, 3}, "2015-03-01", "2015-04-04", 5},  // starts on a Sunday: no trailing days
        {{2015, 5}, "2015-04-26", "2015-06-06", 6},  // 31 days from a Friday: the 31st needs a sixth row
        {{2015, 8}, "2015-07-26", "2015-09-05", 6},  // 31 days from a Saturday: the 30th and 31st do too
        {{2014, 11}, "2014-10-26", "2014-12-06", 6}, // 30 days from a Saturday
        {{2015, 2}, "2015-02-01", "2015-03-07", 5},  // four rows of February, then March
        {{2016, 1}, "2015-12-27", "2016-02-06", 6},  // across the year
        {{2027, 1}, "2026-12-27", "2027-02-06", 6},
        {{2016, 4}, "2016-03-27", "2016-04-30", 5}, // 30 days from a Friday: five rows exactly
    };
    // Each grid starts on the Sunday on or before the 1st and fills whole weeks, so a month needs
    // a sixth row when its days run past the fifth Saturday.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstCell);
        const auto days = MyGirlsDayCalendarPlates::plateDays(c.month);
        EXPECT_EQ(MyGirlsDayCalendarPlates::rowCount(c.month), static_cast<int>(c.rows));
        ASSERT_EQ(days.size(), c.rows * 7);
        EXPECT_EQ(isoDate(days.front().day), c.firstCell);
        EXPECT_EQ(isoDate(days.back().day), c.lastCell);
        int lastInMonth = 0;
        for (std::size_t i = 0; i < days.size(); ++i) {
            // Column i % 7 holds weekday i % 7 + 1, Sunday being 1.
            EXPECT_EQ(weekdayOf(days[i].day), static_cast<int>(i % 7) + 1);
            if (days[i].inMonth) {
                lastInMonth = fieldsOf(days[i].day).day;
            }
        }
        EXPECT_EQ(lastInMonth, daysInMonth(c.month.year, c.month.month)); // every day of the month
    }
}

TEST(CalendarPlates, SixMonthsAroundTodayWithTheCurrentOneOnTheLeft) {
    test::RecordingEffects effects;
    MyGirlsDayCalendarPlates plates(effects.effects(), makeDay(2015, 1, 20));
    // Today's month sits at index 2, with two months before it and three after.
    EXPECT_EQ(plates.months()[0], (PlateMonth{2014, 11}));
    EXPECT_EQ(visible(plates), (std::vector<PlateMonth>{{2015, 1}, {2015, 2}}));
    EXPECT_EQ(plates.months()[5], (PlateMonth{2015, 4}));
    EXPECT_TRUE(plates.isHidden(0));
    EXPECT_TRUE(plates.isHidden(1));
    EXPECT_FALSE(plates.isHidden(2));
    EXPECT_TRUE(plates.isHidden(5));
    // Plates are 160 points apart with index 2 at x 0, so index 0 sits at −320 and index 3 at 160.
    EXPECT_EQ(plates.plateX(0), -320);
    EXPECT_EQ(plates.plateX(3), 160);
}

TEST(CalendarPlates, ADragSnapsByEightyPointsAtMostTwoMonths) {
    const struct {
        double drag;
        int amount;
    } cases[] = {{-30, 0},   {30, 0},    {-39.9, 0}, {-40, -1}, {40, 1},
                 {-119, -1}, {-120, -2}, {-300, -2}, {300, 2}};
    for (const auto& c : cases) {
        test::RecordingEffects effects;
        MyGirlsDayCalendarPlates plates(effects.effects(), makeDay(2015, 6, 1));
        // While a touch is down no idle timer runs and every plate is shown.
        plates.touchesBegan(200);
        EXPECT_FALSE(effects.isRunning(ScreenTimer::Idle));
        EXPECT_FALSE(plates.isHidden(0));
        plates.touchesMoved(200 + c.drag / 2);
        EXPECT_DOUBLE_EQ(plates.plateX(2), c.drag / 2);
        // Release returns the amount to turn and starts a two-second one-shot idle timer; when it
        // fires, the plates off screen are hidden again.
        EXPECT_EQ(plates.touchesEnded(200 + c.drag), c.amount) << c.drag;
        ASSERT_TRUE(effects.isRunning(ScreenTimer::Idle));
        EXPECT_EQ(effects.running[ScreenTimer::Idle].seconds, 2.0);
        EXPECT_FALSE(effects.running[ScreenTimer::Idle].repeats);
        plates.whenIdle();
        EXPECT_TRUE(plates.isHidden(4));
        EXPECT_FALSE(plates.isHidden(3));
    }
}

TEST(CalendarPlates, SlidingAcrossTheYearAndBackReturnsToTheSameMonths) {
    test::RecordingEffects effects;
    MyGirlsDayCalendarPlates plates(effects.effects(), makeDay(2014, 11, 5));
    const std::vector<std::vector<PlateMonth>> forward = {
        {{2014, 12}, {2015, 1}}, {{2015, 1}, {2015, 2}}, {{2015, 2}, {2015, 3}}};
    for (const auto& expected : forward) {
        plates.touchesBegan(250);
        // A drag from 250 to 170 is −80, one month, and a negative amount moves to later months,
        // across the new year here.
        plates.turnCalendarPlate(plates.touchesEnded(170));
        EXPECT_EQ(visible(plates), expected);
    }
    plates.turnCalendarPlate(2);
    EXPECT_EQ(visible(plates), (std::vector<PlateMonth>{{2014, 12}, {2015, 1}}));
    plates.turnCalendarPlate(1);
    EXPECT_EQ(visible(plates), (std::vector<PlateMonth>{{2014, 11}, {2014, 12}}));
    // Three months forward then three back gives the same six months as a fresh set built for the
    // same day.
    for (int i = 0; i < MyGirlsDayCalendarPlates::kCount; ++i) {
        EXPECT_EQ(plates.months()[static_cast<std::size_t>(i)],
                  (MyGirlsDayCalendarPlates(effects.effects(), makeDay(2014, 11, 5))
                       .months()[static_cast<std::size_t>(i)]));
    }
    // Six consecutive months at all times.
    plates.turnCalendarPlate(-2);
    for (std::size_t i = 1; i < 6; ++i) {
        const PlateMonth a = plates.months()[i - 1];
        const PlateMonth b = plates.months()[i];
        // Months as year × 12 + month must rise by one from slot to slot.
        EXPECT_EQ(b.year * 12 + b.month, a.year * 12 + a.month + 1);
    }
}
