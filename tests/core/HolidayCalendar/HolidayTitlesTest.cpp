// Every holiday title the engine can produce and every country name has its German and Korean name.
#include "Catalogues.hpp"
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
        titles.emplace(key);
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
