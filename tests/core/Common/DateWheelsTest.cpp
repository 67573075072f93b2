/*
 * Checks DateWheels, the three wheels of a date picker. Their order and row titles follow the
 * pinned device locale, while row counts and numbering depend only on the field.
 */
#include "Common/Calendar/DateWheels.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <gtest/gtest.h>

using namespace vantro;
using Field = DateWheels::Field;

TEST(DateWheelsTest, WheelsFollowTheLocalesDateOrderAndNames) {
    struct Case {
        const char* locale;
        std::array<Field, 3> order;
        const char* month2;
        const char* day5;
        const char* year2010;
    };
    const Case cases[] = {
        {"en_US", {Field::Month, Field::DayOfMonth, Field::Year}, "Feb", "5", "2010"},
        {"de_DE", {Field::DayOfMonth, Field::Month, Field::Year}, "Feb", "5", "2010"},
        {"ko_KR", {Field::Year, Field::Month, Field::DayOfMonth}, "2월", "5일", "2010년"},
    };
    for (const Case& c : cases) {
        const ScopedDeviceContext context(DeviceContext::forLocale(c.locale, "Asia/Seoul"));
        const DateWheels wheels = DateWheels::forDeviceLocale();
        // The order is the locale's date order: month first for en_US, day first for de_DE, year
        // first for ko_KR.
        EXPECT_EQ(wheels.order, c.order) << c.locale;
        EXPECT_EQ(wheels.title(Field::Month, 2), c.month2) << c.locale;
        EXPECT_EQ(wheels.title(Field::DayOfMonth, 5), c.day5) << c.locale;
        EXPECT_EQ(wheels.title(Field::Year, 2010), c.year2010) << c.locale;
        EXPECT_FALSE(wheels.title(Field::Year, 1).empty()) << c.locale;
        // Values outside a wheel's range, month 13 and year 10000, have an empty title instead of
        // a made-up one.
        EXPECT_EQ(wheels.title(Field::Month, 13), "");
        EXPECT_EQ(wheels.title(Field::Year, 10000), "");
    }
    // The year wheel has 9999 rows starting at 1, so a row is its value minus one: day 31 lies on
    // row 30.
    EXPECT_EQ(DateWheels::rowCount(Field::Year), 9999);
    EXPECT_EQ(DateWheels::valueOfRow(Field::Year, 0), 1);
    EXPECT_EQ(DateWheels::rowOfValue(Field::DayOfMonth, 31), 30);
}
