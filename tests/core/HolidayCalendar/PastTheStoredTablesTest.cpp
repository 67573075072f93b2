// Years past the stored Orthodox and Islamic tables: the same rows, with Orthodox Easter from the
// Julian computus and the Islamic feasts from the Hijri calendar.
#include "HolidayCalendar/NationalHolidays.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantro {
namespace {

constexpr int kEgypt = 17;
constexpr int kGreece = 24;
constexpr int kGuinea = 26;
constexpr int kJordan = 38;
constexpr int kKenya = 39;
constexpr int kMoldova = 50;
constexpr int kNiger = 54;
constexpr int kRomania = 66;
constexpr int kSaudiArabia = 68;

// The dates of every entry with this title, in date order.
std::vector<std::string> datesOf(int index, int year, const std::string& title) {
    std::vector<std::string> dates;
    for (const HolidayEntry& entry :
         NationalHolidays::holidaysForNation(index, year).value_or(HolidayList{})) {
        if (entry.title == title) {
            dates.push_back(entry.date ? isoDate(*entry.date) : "none");
        }
    }
    return dates;
}

struct RowCase {
    int index;
    int year;
    const char* title;
    std::vector<std::string> dates; // empty: no entry
};

TEST(PastTheStoredTables, KnownDates) {
    const std::vector<RowCase> cases = {
        // Orthodox Easter and the rows built on it.
        {kGreece, 2022, "Pascha", {"2022-04-24"}},
        {kGreece, 2026, "Pascha", {"2026-04-12"}},
        {kGreece, 2030, "Pascha", {"2030-04-28"}},
        {kGreece, 2026, "Clean Monday", {"2026-02-23"}},
        {kGreece, 2026, "Great and Holy Friday", {"2026-04-10"}},
        {kGreece, 2026, "Bright Monday", {"2026-04-13"}},
        {kGreece, 2026, "Holy Sprit Monday", {"2026-06-01"}},
        {kRomania, 2026, "Heroes' Day(Ascension)", {"2026-05-21"}},
        {kRomania, 2026, "Pentecost", {"2026-05-31"}},
        {kMoldova, 2026, "Orthodox Easter(Paste)", {"2026-04-12"}},
        {kEgypt, 2026, "Sham El Nessim(Spring Festival)", {"2026-04-13"}},
        // The four feasts, Laylat al-Qadr and the Hijri year of the new year.
        {kEgypt, 2026, "Ramadan Feast", {"2026-03-20"}},
        {kEgypt, 2026, "Sacrifice Feast", {"2026-05-27"}},
        {kEgypt, 2026, "Islamic New Year(1448)", {"2026-06-16"}},
        {kEgypt, 2026, "Prophet Mohamed's Birthday", {"2026-08-25"}},
        {kGuinea, 2026, "Lailatoul Qadr", {"2026-03-17"}},
        {kNiger, 2026, "Muharram(Islamic New Year)(1448)", {"2026-06-16"}},
        {kSaudiArabia, 2026, "Eid al Adha Holiday (Arafat Day)", {"2026-05-26"}},
        // The observance option: Sunday 30 March 2025 is kept on Monday.
        {kKenya, 2025, "Eid al-Fitr (End of Ramadan)", {"2025-03-31"}},
        // 1465 begins in December 2042, not 2042 - 578.
        {kEgypt, 2042, "Islamic New Year(1465)", {"2042-12-14"}},
        // A feast twice in one year: each row twice.
        {kEgypt, 2041, "Islamic New Year(1463)", {"2041-01-04"}},
        {kEgypt, 2041, "Islamic New Year(1464)", {"2041-12-25"}},
        {kEgypt, 2015, "Prophet Mohamed's Birthday", {"2015-01-03", "2015-12-23"}},
        {kJordan, 2039, "Eid al Adha (Feast of Sacrifice)", {"2039-01-05", "2039-12-26"}},
        {kJordan,
         2039,
         "Eid al Adha Holiday",
         {"2039-01-06", "2039-01-07", "2039-01-08", "2039-01-09", "2039-12-27", "2039-12-28", "2039-12-29",
          "2039-12-30"}},
        // Years the calendars cannot carry.
        {kGreece, 1582, "Pascha", {}},
        {kEgypt, 1582, "Sham El Nessim(Spring Festival)", {}},
        {kEgypt, 621, "Sacrifice Feast", {}},
    };
    for (const RowCase& c : cases) {
        EXPECT_EQ(datesOf(c.index, c.year, c.title), c.dates) << c.title << " " << c.year;
    }
}

} // namespace
} // namespace vantro
