/*
 * Tests the day count of the D-day screen and its flip-tile layout. ddayCount compares calendar
 * days in the device zone, so the time of day never changes the count. ddayLabel, flipNumberText
 * and ddayTint turn that count into text and colour. FlipNumberLayout gives each character of the
 * counter text its own tile, sized and placed inside a given frame.
 */
#include "DDay/DDayCount.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "DDay/FlipNumberLayout.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace vantro;

namespace {

// Local midnight of the date plus hour and minute as seconds, in whatever zone the current context
// sets.
Instant at(int year, int month, int day, int hour = 0, int minute = 0) {
    return Instant{startOfDay(makeDay(year, month, day)).seconds + hour * 3600.0 + minute * 60.0};
}

TEST(DDayCount, CountsCalendarDaysWhateverTheTimeOfDay) {
    struct Case {
        const char* zone;
        Instant day;
        Instant today;
        long long count;
        const char* label;
        const char* counter;
        DDayTint tint;
    };
    // Every case runs in three zones, since the count must follow local midnights in each.
    for (const char* zone : {"UTC", "Asia/Seoul", "America/New_York"}) {
        ScopedDeviceContext context(DeviceContext::forLocale("en_US", zone));
        // A future day gives a negative count tinted orange; today and past days give zero or
        // more, tinted grey. Zero is written with a plus sign.
        const Case cases[] = {
            {zone, at(2010, 2, 14), at(2010, 2, 10, 12), -4, "D -4", "D-4", DDayTint::Orange},
            {zone, at(2010, 2, 10, 23, 59), at(2010, 2, 10), 0, "D +0", "D+0", DDayTint::Grey},
            {zone, at(2010, 2, 10), at(2010, 2, 10, 23, 59), 0, "D +0", "D+0", DDayTint::Grey},
            {zone, at(2010, 2, 11), at(2010, 2, 10, 23, 59), -1, "D -1", "D-1", DDayTint::Orange},
            {zone, at(2010, 2, 9, 23, 59), at(2010, 2, 10), 1, "D +1", "D+1", DDayTint::Grey},
            // Across the spring change of New York (14 March 2010) and a leap day.
            {zone, at(2010, 3, 13), at(2010, 3, 15), 2, "D +2", "D+2", DDayTint::Grey},
            {zone, at(2012, 3, 1), at(2012, 2, 28), -2, "D -2", "D-2", DDayTint::Orange},
            {zone, at(1976, 5, 1), at(2010, 5, 1), 12418, "D +12418", "D+12418", DDayTint::Grey},
        };
        for (const Case& c : cases) {
            // From 1976-05-01 to 2010-05-01 is 34 years with 8 leap days (1980 to 2008): 34 × 365
            // + 8 = 12418.
            const long long count = ddayCount(c.day, c.today);
            EXPECT_EQ(count, c.count) << c.zone << ' ' << c.label;
            EXPECT_EQ(ddayLabel(count), c.label) << c.zone;
            EXPECT_EQ(flipNumberText(count), c.counter) << c.zone;
            EXPECT_EQ(ddayTint(count), c.tint) << c.zone << ' ' << c.label;
        }
    }
}

TEST(FlipNumberLayout, TileSizesByLengthAndTheClearedBand) {
    struct Case {
        long long dday;
        std::size_t tiles;
        float tile;
        float font;
        float x0;
        float y0;
        DDayTint tint;
    } cases[] = {
        {-5, 3, 50, 46, 82, 10, DDayTint::Orange},     // w = 156
        {125, 5, 50, 46, 29, 10, DDayTint::Grey},      // w = 262
        {-1234, 6, 40, 37, 32, 15, DDayTint::Orange},  // w = 255
        {-12345, 7, 40, 37, 11, 15, DDayTint::Orange}, // w = 298
        {0, 3, 50, 46, 82, 10, DDayTint::Grey},
    };
    for (const Case& c : cases) {
        // In a 320 by 70 frame, texts of up to 5 characters use 50-point tiles, while 6 and 7
        // characters use 40-point ones.
        const auto layout = FlipNumberLayout::forCount(c.dday, {0, 0, 320, 70});
        ASSERT_EQ(layout.tiles.size(), c.tiles) << layout.text;
        EXPECT_EQ(layout.tileSize, c.tile) << layout.text;
        EXPECT_EQ(layout.fontSize, c.font) << layout.text;
        EXPECT_EQ(layout.tint, c.tint) << layout.text;
        // Tiles sit 3 apart, so "D-5" is 3 × 50 + 2 × 3 = 156 wide. It starts at x = (320 − 156) /
        // 2 = 82 and y = (70 − 50) / 2 = 10, and odd halves are cut, e.g. 255 wide starts at 32.
        const float width = c.tiles * c.tile + (c.tiles - 1) * 3;
        EXPECT_EQ(layout.tiles.front().frame, (Rect{c.x0, c.y0, c.tile, c.tile})) << layout.text;
        EXPECT_EQ(layout.tiles.back().frame.x + c.tile, c.x0 + width) << layout.text;
        // The band is 2 high across the whole row, its top at the tile middle minus one,
        // truncated: 10 + 25 − 1 = 34.
        EXPECT_EQ(layout.band, (Rect{c.x0, std::trunc(c.y0 + c.tile / 2 - 1), width, 2})) << layout.text;
    }
    // The characters' tops: 6 above the tile for "+", 5 for "-", 1 for "D" and digits.
    const auto plus = FlipNumberLayout::forCount(125, {0, 0, 320, 70});
    EXPECT_EQ(plus.text, "D+125");
    // With tiles at y 10, "D" sits at 10 − 1 = 9 and "+" at 10 − 6 = 4.
    EXPECT_EQ(plus.tiles[0].textTop, 9);
    EXPECT_EQ(plus.tiles[1].textTop, 4);
    EXPECT_EQ(plus.tiles[2].textTop, 9);
    // For "-" the top is 10 − 5 = 5.
    EXPECT_EQ(FlipNumberLayout::forCount(-5, {0, 0, 320, 70}).tiles[1].textTop, 5);
}

} // namespace
