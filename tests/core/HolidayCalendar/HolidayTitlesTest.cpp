// Every holiday title the engine can produce has its German and Korean name.
#include "Common/Text/StringTable.hpp"
#include "HolidayCalendar/NationCatalogue.hpp"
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
    for (const char* language : {"de", "ko"}) {
        const auto catalogue = MessageCatalogue::fromFile(StringTable::localeDirectory() / language /
                                                          "LC_MESSAGES" / "holidays.mo");
        ASSERT_TRUE(catalogue) << language;
        std::string missing;
        for (const std::string& title : titles) {
            if (catalogue->find(title) == nullptr) {
                missing += "\n  " + title;
            }
        }
        EXPECT_TRUE(missing.empty()) << language << " lacks:" << missing;
    }
}
