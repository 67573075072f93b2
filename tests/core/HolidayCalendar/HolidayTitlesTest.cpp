// Every holiday title the engine can produce and every country name has its German and Korean name.
#include "Catalogues.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "HolidayCalendar/NationNamesForHoliday.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"

#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace vantro;

TEST(HolidayTitles, EveryTitleFrom1900To2100HasAGermanAndAKoreanName) {
    std::set<std::string> titles; // as looked up: without the running Hijri or Hebrew year
    HolidayContext context;
    context.lookup = [&titles](std::string_view key) {
        if (key.find('\x04') == std::string_view::npos) { // a country's own name for a title is optional
            titles.emplace(key);
        }
        return std::string(key);
    };
    std::vector<int> nations(holidays::kNationCount);
    std::iota(nations.begin(), nations.end(), 0);
    for (int year = 1900; year <= 2100; ++year) {
        (void)NationalHolidays::initWithNations(nations, year, context);
    }
    ASSERT_GT(titles.size(), 400u);
    EXPECT_EQ(test::keysWithoutEntry(titles, "holidays"), "");
}

TEST(HolidayTitles, EveryCountryHasAGermanAndAKoreanName) {
    const NationNamesForHoliday nations; // the English names, the keys
    std::set<std::string> names;
    for (long nation = 0; nation < nations.count(); ++nation) {
        names.insert(nations.objectAtIndex(nation));
    }
    ASSERT_EQ(names.size(), 84u);
    EXPECT_EQ(test::keysWithoutEntry(names, "holidays"), "");
}

// A title several countries share can have a country's own name: Korea's "Liberation Day" is 광복절, the
// Netherlands' is not; without a lookup the titles stay English.
TEST(HolidayTitles, ACountryNamesASharedTitleItsOwnWay) {
    const ScopedDeviceContext device(DeviceContext::forLocale("ko_KR"));
    const std::vector<int> koreaAndNetherlands = {64, 51};
    const auto titleOn = [](const NationalHolidays& engine, std::size_t nation, Day day) {
        for (std::size_t i = 0; i < engine.countOfHolidaysForNation(nation); ++i) {
            if (engine.dateForNation(nation, i) == day) {
                return engine.titleForNation(nation, i);
            }
        }
        return std::string();
    };
    const NationalHolidays korean =
        NationalHolidays::initWithNations(koreaAndNetherlands, 2025, {holidays::holidayTableLookup()});
    EXPECT_EQ(titleOn(korean, 0, makeDay(2025, 8, 15)), "광복절");
    EXPECT_EQ(titleOn(korean, 1, makeDay(2025, 5, 5)), "해방 기념일");
    const NationalHolidays english = NationalHolidays::initWithNations(koreaAndNetherlands, 2025);
    EXPECT_EQ(titleOn(english, 0, makeDay(2025, 8, 15)), "Liberation Day");
}
