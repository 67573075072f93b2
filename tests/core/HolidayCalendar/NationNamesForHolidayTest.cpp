/*
 * Checks the fixed catalogue of 84 countries that the holiday engine offers. Codes are matched
 * exactly and case-sensitively, names only in full, and every miss returns kNotFound, which is the
 * largest long. Index reads outside 0..83 give empty text. A lookup handed to the constructor
 * renames the countries, so only the looked-up name is found afterwards while the codes stay as
 * they are.
 */
#include "HolidayCalendar/NationNamesForHoliday.hpp"

#include <gtest/gtest.h>

namespace vantro {
namespace {

TEST(NationNamesForHoliday, FindsCodesAndNames) {
    const NationNamesForHoliday names;
    EXPECT_EQ(names.count(), 84);
    const long notFound = NationNamesForHoliday::kNotFound;
    const std::vector<std::pair<const char*, long>> codes = {
        {"US", 81},       {"GB", 79}, {"NL", notFound}, {"AN", 51},     {"IL", 37},
        {"us", notFound}, {"AR", 0},  {"VE", 83},       {"", notFound}, {"United Kingdom", notFound},
    };
    for (auto [code, index] : codes) {
        EXPECT_EQ(names.indexOfObject(code), index) << code;
    }
    EXPECT_EQ(names.indexOfName("Republic of Korea"), 64);
    EXPECT_EQ(names.indexOfName("Korea"), notFound);
    EXPECT_EQ(names.indexOfName("KR"), notFound);
    EXPECT_EQ(names.objectAtIndex(65), "Réunion Island");
    EXPECT_EQ(names.codesAtIndex(65), "RE");
    EXPECT_EQ(names.objectAtIndex(81), "USA");
    EXPECT_EQ(names.objectAtIndex(82), "US Virgin Islands");
    EXPECT_EQ(names.objectAtIndex(84), "");
    EXPECT_EQ(names.codesAtIndex(-1), "");
    EXPECT_EQ(notFound, std::numeric_limits<long>::max());
}

TEST(NationNamesForHoliday, LooksNamesAndCodesUpWhenMade) {
    // The lookup runs once while the catalogue is built; every other key comes back unchanged, so
    // only Germany's entry (index 23) is renamed.
    const NationNamesForHoliday names([](std::string_view key) {
        if (key == "Germany") {
            return std::string("Deutschland");
        }
        return std::string(key);
    });
    EXPECT_EQ(names.objectAtIndex(23), "Deutschland");
    EXPECT_EQ(names.indexOfName("Deutschland"), 23);
    EXPECT_EQ(names.indexOfName("Germany"), NationNamesForHoliday::kNotFound);
    EXPECT_EQ(names.codesAtIndex(23), "DE");
}

} // namespace
} // namespace vantro
