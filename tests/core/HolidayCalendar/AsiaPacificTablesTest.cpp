// Holiday tables of Asia and the Pacific and the Jewish calendar: whole lists of known years, the
// corrected rows, the ends of the lunar conversion range, and the Jewish date table against ICU's
// Hebrew calendar.
#include "HolidayCalendar/NationalHolidays.hpp"
#include "HolidayCalendar/countries/Countries.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unicode/calendar.h>
#include <unicode/timezone.h>
#include <utility>
#include <vector>

namespace vantro {
namespace {

using ::testing::ElementsAreArray;
using DatedTitle = std::pair<std::string, std::string>; // (YYYY-MM-DD, title)

// Nation indexes passed to holidaysForNation. Only the nations these tests use are named. Each
// value must agree with the engine's own numbering, since a wrong value fetches some other
// nation's list.
enum Index {
    kAustralia = 1,
    kChina = 10,
    kHongKong = 29,
    kIndonesia = 31,
    kJapan = 36,
    kJewish = 37,
    kMacau = 44,
    kNewZealand = 52,
    kPhilippines = 59,
    kKorea = 64,
    kSingapore = 70,
    kTaiwan = 76,
};

// A country's list for a year, English titles, as (date, title) ordered by date and then title (the
// order of entries on the same day is not defined).
std::vector<DatedTitle> listOf(int index, int year) {
    // The static lookup yields an empty optional when it has no list for the index. That case is
    // recorded as a non-fatal failure and an empty vector is returned, so the caller's comparison
    // still runs and shows every expected entry as missing.
    const std::optional<HolidayList> list = NationalHolidays::holidaysForNation(index, year);
    std::vector<DatedTitle> out;
    if (!list) {
        ADD_FAILURE() << "no list for " << index;
        return out;
    }
    for (const HolidayEntry& entry : *list) {
        // An undated entry is shown as "none". Letters sort after digits, so such entries end up
        // after all the dated ones.
        out.emplace_back(entry.date ? isoDate(*entry.date) : "none", entry.title);
    }
    // Pairs compare the date first and the title second, and ISO dates order chronologically as
    // strings; the expected lists are sorted the same way. Example: Hong Kong 2010 has Ching Ming
    // Festival and Easter Monday both on 2010-04-05, placed by title.
    std::sort(out.begin(), out.end());
    return out;
}

// The dates of every entry with this title, in date order; a moved holiday as "DATE (ACTUAL)".
std::vector<std::string> datesOf(int index, int year, const std::string& title) {
    // The same lookup and failure handling as listOf, but it keeps only the entries whose title
    // matches exactly, and it renders each one together with its actual date.
    const std::optional<HolidayList> list = NationalHolidays::holidaysForNation(index, year);
    std::vector<std::string> dates;
    if (!list) {
        ADD_FAILURE() << "no list for " << index;
        return dates;
    }
    for (const HolidayEntry& entry : *list) {
        if (entry.title == title) {
            const std::string date = entry.date ? isoDate(*entry.date) : "none";
            // Example: Japan's Mountain Day 2021 falls on Sunday 8 August and is rendered as
            // "2021-08-09 (2021-08-08)".
            dates.push_back(entry.actual ? date + " (" + isoDate(*entry.actual) + ")" : date);
        }
    }
    // Sorting the strings orders them by observed date, since the actual date only follows as a
    // suffix. Example: Taiwan's Founding Day 2027 gives "2027-01-01" before "2027-12-31
    // (2028-01-01)".
    std::sort(dates.begin(), dates.end());
    return dates;
}

// One whole-list expectation: a label for the trace, the nation index, the year, and every (date,
// title) entry of that year.
struct KnownYear {
    const char* country;
    int index;
    int year;
    std::vector<DatedTitle> holidays; // (date, title)
};

// Derived from the tables by hand; lunar dates are the published dates of those festivals.
const std::vector<KnownYear> kKnownYears = {
    {"Australia",
     kAustralia,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-01-26", "Australia Day"},
      {"2010-04-02", "Good Friday"},
      {"2010-04-03", "Easter Saturday"},
      {"2010-04-04", "Easter Sunday"},
      {"2010-04-05", "Easter Monday"},
      {"2010-03-01", "Labour Day(WA)"},
      {"2010-03-08", "Labour Day(Tas, Vic)"},
      {"2010-10-04", "Labour Day(ACT, NSW, SA)"},
      {"2010-05-03", "Labour Day(Qld, NT)"},
      {"2010-04-26", "Anzac Day"}, // a Sunday
      {"2010-06-14", "Queen's Birthday"},
      {"2010-12-25", "Christmas Day"}, // a Saturday, no option
      {"2010-12-27", "Boxing Day"}}},
    {"China",
     kChina,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-02-14", "The Chinese New Year"},
      {"2010-02-28", "Lantern Festival"},
      {"2010-03-08", "International Women's Day"},
      {"2010-03-12", "Tree-Planting Day"},
      {"2010-05-01", "Labor Day"},
      {"2010-06-16", "Dragon Boat Festival"},
      {"2010-05-04", "Youth Day"},
      {"2010-06-01", "Children's Day"},
      {"2010-07-01", "The CCP's Birthday"},
      {"2010-08-16", "Double Seven Festival"},
      {"2010-08-01", "Army Day"},
      {"2010-09-22", "Mid-Autumn Festival"},
      {"2010-09-10", "Teacher's Day"},
      {"2010-10-01", "National Day"}}},
    {"Hong Kong",
     kHongKong,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-02-14", "The Chinese New Year"},
      {"2010-04-05", "Ching Ming Festival"},
      {"2010-04-02", "Good Friday"},
      {"2010-04-03", "Holy Saturday"},
      {"2010-04-05", "Easter Monday"},
      {"2010-05-01", "Labour Day"},
      {"2010-05-21", "Buddha's Birthday"},
      {"2010-06-16", "Dragon Boat Festival"},
      {"2010-07-01", "Hong Kong Special Administrative Region Establishment Day"},
      {"2010-09-23", "Mid-Autumn Festival"},
      {"2010-10-01", "National Day of People's Republic of China"},
      {"2010-10-16", "Chung Yeung Festival"},
      {"2010-12-25", "Christmas Day"},
      {"2010-12-26", "Boxing Day"}}},
    {"Indonesia",
     kIndonesia,
     2009,
     {{"2009-01-01", "New Year's day"},
      {"2009-01-01", "Shared Holiday by Goverment Decree"},
      {"2009-01-26", "Chinese New Year (Imlek)"},
      {"2009-03-09", "The Prophet's Birthday (Maulidur Rasul)"},
      {"2009-03-26", "Hari Raya Nyepi Tahun Baru (Hindu New Year)"},
      {"2009-04-10", "Good Friday (Hari Raya Paskah)"},
      {"2009-04-12", "Easter"},
      {"2009-05-09", "Waisak (Buddha Day)"},
      {"2009-05-21", "Ascension Day"},
      {"2009-04-09", "Public Holiday(Legislative Elections)"},
      {"2009-07-08", "Public Holiday(Presidential Election)"},
      {"2009-07-20", "Prophet's Ascension(Isra' Miraj Nabi)"},
      {"2009-08-17", "Independence Day"},
      {"2009-09-20", "Hari Raya Idul Fitri (End of Ramadan)"},
      {"2009-09-21", "Idul Fitri Holiday"},
      {"2009-09-22", "Shared Holiday by Government Decree"},
      {"2009-11-27", "Idul Adha (Feast of Sacrifice)"},
      {"2009-12-18", "Islamic New Year(1431)"},
      {"2009-12-24", "Shared Holiday by Government Decree"},
      {"2009-12-25", "Christmas Day"},
      {"2009-12-31", "New Year's Eve Bank Holiday"}}},
    {"Japan",
     kJapan,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-01-11", "Coming-of-Age Day"},
      {"2010-02-11", "National Foundation Day"},
      {"2010-03-21", "Vernal Equinox"},
      {"2010-04-29", "Shōwa Day"},
      {"2010-05-03", "Constitution Day"},
      {"2010-05-04", "Greenery Day"},
      {"2010-05-05", "Children's Day"},
      {"2010-07-19", "Marine Day"},
      {"2010-09-20", "Respect-for-the-Aged Day"},
      {"2010-09-23", "Autumnal Equinox"},
      {"2010-10-11", "Health and Sports Day"},
      {"2010-11-03", "Culture Day"},
      {"2010-11-23", "Labor Thanksgiving Day"},
      {"2010-12-23", "The Emperor's Birthday"}}},
    {"Jewish",
     kJewish,
     2009,
     {{"2009-02-09", "Tu Bishvat"},
      {"2009-03-10", "Purim"},
      {"2009-04-09", "Pesach*"},
      {"2009-04-21", "Yom Ha'Shoah"},
      {"2009-04-29", "Yom Ha'atzmaut"},
      {"2009-05-12", "Lag Ba'omer"},
      {"2009-05-29", "Shavuot*"},
      {"2009-07-30", "Tisha B'Av"},
      {"2009-09-19", "Rosh HaShanah*(5770)"},
      {"2009-09-28", "Yom Kippur*"},
      {"2009-10-03", "Sukkot*"},
      {"2009-10-10", "Shemini Atzeret*"},
      {"2009-10-11", "Simchat Torah*"},
      {"2009-12-12", "Hanukkah"}}},
    {"Jewish",
     kJewish,
     2000,
     {{"2000-01-22", "Tu Bishvat"},
      {"2000-03-21", "Purim"},
      {"2000-04-20", "Pesach*"},
      {"2000-05-02", "Yom Ha'Shoah"},
      {"2000-05-10", "Yom Ha'atzmaut"},
      {"2000-05-23", "Lag Ba'omer"},
      {"2000-06-09", "Shavuot*"},
      {"2000-08-10", "Tisha B'Av"},
      {"2000-09-30", "Rosh HaShanah*(5761)"},
      {"2000-10-09", "Yom Kippur*"},
      {"2000-10-14", "Sukkot*"},
      {"2000-10-21", "Shemini Atzeret*"},
      {"2000-10-22", "Simchat Torah*"},
      {"2000-12-22", "Hanukkah"}}},
    {"Macau",
     kMacau,
     2010,
     {{"2010-01-01", "New Year's day(Fraternidade Universal)"},
      {"2010-02-14", "Lunar New Year(Novo Ano Lunar)"},
      {"2010-02-15", "Lunar New Year Holiday"},
      {"2010-02-16", "Lunar New Year Holiday"},
      {"2010-04-05", "Cheng Ming Festival(Tomb Sweeping Day)"},
      {"2010-04-02", "Good Friday"},
      {"2010-04-03", "Holy Saturday"},
      {"2010-04-04", "Easter"},
      {"2010-04-05", "Easter Monday"},
      {"2010-05-01", "Labour Day"},
      {"2010-05-21", "The Buddha's Birthday (Dia do Buda)"},
      {"2010-06-16", "Tung Ng (Dragon Boat Festival)"},
      {"2010-07-01", "July Bank Holiday"},
      {"2010-10-01", "PRC National Day"},
      {"2010-10-02", "PRC National Day Holiday"},
      {"2010-09-23", "Chong Chao (Mid-Autumn Festival)"},
      {"2010-09-24", "Chong Chao Bank Holiday"},
      {"2010-10-16", "Chong Yeong (Ancestors' Day)"},
      {"2010-11-02", "All Souls Day(Dia de Finados)"},
      {"2010-12-08", "Immaculate Conception"},
      {"2010-12-20", "Macau SARE Day"},
      {"2010-12-21", "Macau SARE Bank Holiday"},
      {"2010-12-22", "Dongzhi (Winter Solstice)"},
      {"2010-12-24", "Christmas Eve"},
      {"2010-12-25", "Christmas Day"},
      {"2010-12-26", "Chiristmas Bank Holiday"}}},
    {"New Zealand",
     kNewZealand,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-01-04", "Day after New Year's Day"}, // a Saturday
      {"2010-02-06", "Waitangi Day"},
      {"2010-04-02", "Good Friday"},
      {"2010-04-04", "Easter Sunday"},
      {"2010-04-05", "Easter Monday"},
      {"2010-10-25", "Labour Day"},
      {"2010-04-25", "Anzac Day"},
      {"2010-06-07", "Queen's Birthday"},
      {"2010-12-27", "Christmas Day"}, // a Saturday
      {"2010-12-28", "Boxing Day"}}},  // a Sunday
    {"Philippines",
     kPhilippines,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-02-14", "The Chinese New Year"},
      {"2010-02-25", "People Power Day"},
      {"2010-04-01", "Maundy Thursday"},
      {"2010-04-02", "Good Friday"},
      {"2010-04-04", "Easter Sunday"},
      {"2010-04-09", "Bataan and Corregidor Day"},
      {"2010-05-01", "Labor Day"},
      {"2010-06-12", "Independence Day"},
      {"2010-08-21", "Ninoy Aquino Day"},
      {"2010-08-30", "National Heroes' Day"},
      {"2010-11-01", "All Saints Day"},
      {"2010-09-10", "Eidul Fitr"},
      {"2010-11-30", "Bonifacio Day"},
      {"2010-12-25", "Christmas Day"},
      {"2010-12-30", "Rizal Day"},
      {"2010-12-31", "New Year's Eve"}}},
    {"Republic of Korea",
     kKorea,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-02-14", "Seol-nal(New Year)"},
      {"2010-03-01", "Independence Movement Day"},
      {"2010-05-05", "Children's Day"},
      {"2010-05-21", "Buddha's Birthday"},
      {"2010-06-06", "Memorial Day"},
      {"2010-07-17", "Constitution Day"},
      {"2010-08-15", "Liberation Day"},
      {"2010-10-03", "Foundation Day"},
      {"2010-09-22", "Harvest Moon Festival"},
      {"2010-12-25", "Christmas Day"}}},
    {"Singapore",
     kSingapore,
     2010,
     {{"2010-01-01", "New Year's day"},
      {"2010-02-14", "The Chinese New Year"},
      {"2010-04-02", "Good Friday"},
      {"2010-05-01", "Labour Day"},
      {"2010-05-27", "Vesak Day"},
      {"2010-08-09", "National Day*"},
      {"2010-09-10", "Hari Raya Puasa (End of Ramadan)*"},
      {"2010-11-05", "Deepavali"},
      {"2010-11-16", "Hari Raya Haji (Feast of Sacrifice)"},
      {"2010-12-25", "Christmas Day"}}},
    {"Taiwan",
     kTaiwan,
     2010,
     {{"2010-01-01", "Founding Day"},
      {"2010-02-14", "The Chinese New Year"},
      {"2010-02-13", "The Chinese New Year's Eve"},
      {"2010-02-28", "Peace Memorial Day"},
      {"2010-04-05", "Qingming Festival(Tomb Sweeping Day)"},
      {"2010-10-10", "Double Tenth Day"},
      {"2010-06-16", "Dragon Boat Festival"},
      {"2010-09-22", "Mid-Autumn Festival"}}},
    // The ends of the lunar conversion range: lunar year 1900 is its first, 2043 its last.
    {"Taiwan",
     kTaiwan,
     1900,
     {{"1900-01-01", "Founding Day"},
      {"1900-01-31", "The Chinese New Year"},
      {"1900-01-30", "The Chinese New Year's Eve"},
      {"1900-02-28", "Peace Memorial Day"},
      {"1900-04-05", "Qingming Festival(Tomb Sweeping Day)"},
      {"1900-10-10", "Double Tenth Day"},
      {"1900-06-01", "Dragon Boat Festival"},
      {"1900-09-08", "Mid-Autumn Festival"}}},
    {"China",
     kChina,
     2043,
     {{"2043-01-01", "New Year's day"},
      {"2043-02-09", "Chinese New Year's Eve"},
      {"2043-02-10", "The Chinese New Year"},
      {"2043-02-11", "The Chinese New Year (2nd day)"},
      {"2043-02-12", "The Chinese New Year (3rd day)"},
      {"2043-02-24", "Lantern Festival"},
      {"2043-03-08", "International Women's Day"},
      {"2043-03-12", "Tree-Planting Day"},
      {"2043-04-05", "Qingming Festival"},
      {"2043-05-01", "Labor Day"},
      {"2043-05-02", "Labor Day (2nd day)"},
      {"2043-06-11", "Dragon Boat Festival"},
      {"2043-05-04", "Youth Day"},
      {"2043-06-01", "Children's Day"},
      {"2043-07-01", "The CCP's Birthday"},
      {"2043-08-11", "Double Seven Festival"},
      {"2043-08-01", "Army Day"},
      {"2043-09-17", "Mid-Autumn Festival"},
      {"2043-09-10", "Teacher's Day"},
      {"2043-10-01", "National Day"},
      {"2043-10-02", "National Day (2nd day)"},
      {"2043-10-03", "National Day (3rd day)"}}},
    {"Macau",
     kMacau,
     2044,
     {{"2044-01-01", "New Year's day(Fraternidade Universal)"},
      {"2044-04-04", "Cheng Ming Festival(Tomb Sweeping Day)"},
      {"2044-04-15", "Good Friday"},
      {"2044-04-16", "Holy Saturday"},
      {"2044-04-17", "Easter"},
      {"2044-04-18", "Easter Monday"},
      {"2044-05-01", "Labour Day"},
      {"2044-07-01", "July Bank Holiday"},
      {"2044-10-01", "PRC National Day"},
      {"2044-10-02", "PRC National Day Holiday"},
      {"2044-11-02", "All Souls Day(Dia de Finados)"},
      {"2044-12-08", "Immaculate Conception"},
      {"2044-12-20", "Macau SARE Day"},
      {"2044-12-21", "Macau SARE Bank Holiday"},
      {"2044-12-24", "Christmas Eve"},
      {"2044-12-25", "Christmas Day"},
      {"2044-12-26", "Chiristmas Bank Holiday"}}},
};

// The expected entries of each KnownYear are written in no fixed order, so they are sorted with
// the same pair ordering listOf uses before the comparison.
TEST(AsiaPacificTables, WholeListOfKnownYears) {
    for (const KnownYear& known : kKnownYears) {
        // All known years run in one test, so the trace names the country and year of a mismatch;
        // EXPECT_THAT lets the remaining years still run.
        SCOPED_TRACE(std::string(known.country) + " " + std::to_string(known.year));
        std::vector<DatedTitle> expected = known.holidays;
        std::sort(expected.begin(), expected.end());
        // ElementsAreArray requires the same length and the same element at every position, so a
        // missing, extra or duplicated entry fails, as does a wrong title or date.
        EXPECT_THAT(listOf(known.index, known.year), ElementsAreArray(expected));
    }
}

// One title in one nation and year, together with every date that title must produce there.
struct RowCase {
    int index;
    const char* title;
    int year;
    std::vector<std::string> dates; // every entry of that title, in date order; empty: no entry
};

// Compares datesOf with the expected dates for each case. The trace carries the title and year,
// and EXPECT_EQ keeps the loop going past a failure.
void expectRows(const std::vector<RowCase>& cases) {
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.year));
        EXPECT_EQ(datesOf(c.index, c.year, c.title), c.dates);
    }
}

TEST(AsiaPacificTables, RowsOfSingleYears) {
    // Example: Indonesia's 2006 holds two "Idul Adha (Feast of Sacrifice)" entries, on 10 January
    // and 30 December, both expected in date order. An empty list, as for "Islamic New Year(1429)"
    // in 2009, requires that the title be absent that year.
    expectRows({
        // 2006 and 2008 hold a second feast of sacrifice and a second Islamic new year.
        {kIndonesia, "Idul Adha (Feast of Sacrifice)", 2006, {"2006-01-10", "2006-12-30"}},
        {kIndonesia, "Idul Adha (Feast of Sacrifice)", 2007, {"2007-12-19"}},
        {kSingapore, "Hari Raya Haji (Feast of Sacrifice)", 2006, {"2006-01-10", "2006-12-30"}},
        {kIndonesia, "Islamic New Year(1427)", 2006, {"2006-01-31"}},
        {kIndonesia, "Islamic New Year(1429)", 2008, {"2008-01-10"}},
        {kIndonesia, "Islamic New Year(1430)", 2008, {"2008-12-29"}},
        {kIndonesia, "Islamic New Year(1429)", 2009, {}},
        // Past the stored tables, the Hijri calendar's dates.
        {kIndonesia, "Hari Raya Idul Fitri (End of Ramadan)", 2016, {"2016-07-06"}},
        {kIndonesia, "Idul Fitri Holiday", 2016, {"2016-07-07"}},
        {kIndonesia, "Shared Holiday by Government Decree", 2016, {"2016-07-08", "2016-12-24"}},
        {kIndonesia, "Islamic New Year(1435)", 2013, {"2013-11-04"}},
        // Year-listed rows.
        {kIndonesia, "Waisak (Buddha Day)", 2008, {"2008-05-19"}},
        {kIndonesia, "Waisak (Buddha Day)", 2011, {}},
        {kSingapore, "Vesak Day", 2007, {}},
        {kSingapore, "Deepavali", 2008, {"2008-10-29"}},
        {kSingapore, "Deepavali", 2009, {"2009-10-17"}},
        {kSingapore, "Deepavali", 2011, {}},
        {kIndonesia, "Public Holiday(Legislative Elections)", 2014, {}},
    });
}

// Rows whose dates were wrong for their holidays.
TEST(AsiaPacificTables, CorrectedRows) {
    // The Indonesian rows below appear only in the single year the table dates. For example, Nyepi
    // is expected on 2009-03-26 and is absent in 2008 and 2010.
    expectRows({
        {kChina, "Tree-Planting Day", 2008, {"2008-03-12"}},
        {kChina, "Tree-Planting Day", 2015, {"2015-03-12"}},
        {kMacau, "Immaculate Conception", 2008, {"2008-12-08"}},
        {kMacau, "Immaculate Conception", 2013, {"2013-12-08"}},
        {kMacau, "Christmas Eve", 2009, {"2009-12-24"}},
        {kMacau, "Christmas Eve", 2015, {"2015-12-24"}},
        // Moving holidays kept to the one year whose date the table gives.
        {kIndonesia, "Hari Raya Nyepi Tahun Baru (Hindu New Year)", 2008, {}},
        {kIndonesia, "Hari Raya Nyepi Tahun Baru (Hindu New Year)", 2009, {"2009-03-26"}},
        {kIndonesia, "Hari Raya Nyepi Tahun Baru (Hindu New Year)", 2010, {}},
        {kIndonesia, "Prophet's Ascension(Isra' Miraj Nabi)", 2008, {}},
        {kIndonesia, "Prophet's Ascension(Isra' Miraj Nabi)", 2009, {"2009-07-20"}},
        {kIndonesia, "Prophet's Ascension(Isra' Miraj Nabi)", 2012, {}},
        {kIndonesia, "Public Holiday(Presidential Election)", 2009, {"2009-07-08"}},
        {kIndonesia, "Public Holiday(Presidential Election)", 2014, {}},
    });
}

// Law changes and substitute holidays: the years before a change keep the old rows; a moved holiday shows
// as "DATE (ACTUAL)".
TEST(AsiaPacificTables, LawChangesTakeEffectInTheirYear) {
    // Example of the "DATE (ACTUAL)" form: Korea's Children's Day, Sunday 5 May 2024, is expected
    // as "2024-05-06 (2024-05-05)", while in 2013, also a Sunday, it is expected unmoved on
    // 2013-05-05.
    expectRows({
        {kJapan, "The Emperor's Birthday", 2018, {"2018-12-24 (2018-12-23)"}},
        {kJapan, "The Emperor's Birthday", 2019, {}},
        {kJapan, "The Emperor's Birthday", 2020, {"2020-02-24 (2020-02-23)"}},
        {kJapan, "The Emperor's Birthday", 2024, {"2024-02-23"}},
        {kJapan, "Mountain Day", 2015, {}},
        {kJapan, "Mountain Day", 2016, {"2016-08-11"}},
        {kJapan, "Mountain Day", 2020, {"2020-08-10"}},
        {kJapan, "Mountain Day", 2021, {"2021-08-09 (2021-08-08)"}},
        {kJapan, "Mountain Day", 2024, {"2024-08-12 (2024-08-11)"}},
        {kJapan, "Health and Sports Day", 2019, {"2019-10-14"}},
        {kJapan, "Sports Day", 2019, {}},
        {kJapan, "Sports Day", 2020, {"2020-07-24"}},
        {kJapan, "Sports Day", 2024, {"2024-10-14"}},
        {kJapan, "Citizens' Holiday", 2026, {"2026-09-22"}},
        {kJapan, "Citizens' Holiday", 2024, {}},
        {kJapan, "Constitution Day", 2026, {"2026-05-06 (2026-05-03)"}},
        {kKorea, "Hangul Day", 2012, {}},
        {kKorea, "Hangul Day", 2013, {"2013-10-09"}},
        {kKorea, "Hangul Day", 2021, {"2021-10-11 (2021-10-09)"}},
        {kKorea, "Seol-nal (day before)", 2024, {"2024-02-09"}},
        {kKorea, "Seol-nal(New Year)", 2024, {"2024-02-10"}},
        {kKorea, "Seol-nal (day after)", 2024, {"2024-02-11"}},
        {kKorea, "Substitute holiday (Seol-nal)", 2024, {"2024-02-12"}},
        {kKorea, "Substitute holiday (Seol-nal)", 2025, {}},
        {kKorea, "Harvest Moon Festival", 2025, {"2025-10-06"}},
        {kKorea, "Substitute holiday (Harvest Moon Festival)", 2025, {"2025-10-08"}},
        {kKorea, "Children's Day", 2013, {"2013-05-05"}},
        {kKorea, "Children's Day", 2024, {"2024-05-06 (2024-05-05)"}},
        {kKorea, "Buddha's Birthday", 2023, {"2023-05-29 (2023-05-27)"}},
        {kChina, "Chinese New Year's Eve", 2024, {}},
        {kChina, "The Chinese New Year (3rd day)", 2024, {"2024-02-12"}},
        {kChina, "Chinese New Year's Eve", 2025, {"2025-01-28"}},
        {kChina, "Qingming Festival", 2024, {"2024-04-04"}},
        {kTaiwan, "Qingming Festival(Tomb Sweeping Day)", 2024, {"2024-04-04"}},
        {kTaiwan, "Children's Day", 2024, {"2024-04-05 (2024-04-04)"}},
        {kTaiwan, "Children's Day", 2025, {"2025-04-03 (2025-04-04)"}},
        {kTaiwan, "Children's Day", 2026, {"2026-04-03 (2026-04-04)"}},
        {kTaiwan, "Children's Day", 2021, {"2021-04-02 (2021-04-04)"}},
        {kNewZealand, "Matariki", 2021, {}},
        {kNewZealand, "Matariki", 2022, {"2022-06-24"}},
        {kNewZealand, "Matariki", 2024, {"2024-06-28"}},
        {kNewZealand, "Queen's Birthday", 2023, {}},
        {kNewZealand, "King's Birthday", 2023, {"2023-06-05"}},
        {kNewZealand, "Waitangi Day", 2010, {"2010-02-06"}},
        {kNewZealand, "Waitangi Day", 2021, {"2021-02-08 (2021-02-06)"}},
        {kAustralia, "Queen's Birthday", 2022, {"2022-06-13"}},
        {kAustralia, "King's Birthday", 2023, {"2023-06-12"}},
        {kAustralia, "Christmas Day", 2022, {"2022-12-27 (2022-12-25)"}},
        {kPhilippines, "Eidul Adha", 2012, {}},
        {kPhilippines, "Eidul Adha", 2024, {"2024-06-16"}},
        {kSingapore, "Vesak Day", 2024, {"2024-05-22"}},
        {kSingapore, "Vesak Day", 2026, {"2026-06-01 (2026-05-31)"}},
        {kSingapore, "The Chinese New Year (2nd day)", 2024, {"2024-02-12 (2024-02-11)"}},
        {kSingapore, "Deepavali", 2024, {"2024-10-31"}},
        {kSingapore, "Hari Raya Haji (Feast of Sacrifice)", 2025, {"2025-06-07"}},
        {kSingapore, "Hari Raya Puasa (End of Ramadan)*", 2026, {"2026-03-21"}},
        {kKorea, "Substitute holiday (Children's Day)", 2025, {"2025-05-06"}},
        {kKorea, "Substitute holiday (Children's Day)", 2024, {}},
        {kKorea, "Constitution Day", 2025, {"2025-07-17"}},
        {kKorea, "Constitution Day", 2027, {"2027-07-19 (2027-07-17)"}},
        {kHongKong, "The Chinese New Year (4th day)", 2024, {"2024-02-13"}},
        {kHongKong, "The Chinese New Year (4th day)", 2025, {}},
        {kHongKong, "The Chinese New Year (4th day)", 2012, {}},
        {kHongKong, "Ching Ming Festival", 2026, {"2026-04-07 (2026-04-05)"}},
        {kHongKong, "Chung Yeung Festival", 2026, {"2026-10-19 (2026-10-18)"}},
        {kHongKong, "Christmas Day", 2022, {"2022-12-27 (2022-12-25)"}},
        {kHongKong, "Boxing Day", 2027, {"2027-12-27 (2027-12-26)"}},
        {kTaiwan, "Substitute holiday (Chinese New Year)", 2024, {"2024-02-13", "2024-02-14"}},
        {kTaiwan, "Substitute holiday (Chinese New Year)", 2025, {}},
        {kTaiwan, "Substitute holiday (Chinese New Year)", 2026, {"2026-02-20"}},
        {kTaiwan, "The day before the Chinese New Year's Eve", 2025, {}},
        {kTaiwan, "The day before the Chinese New Year's Eve", 2026, {"2026-02-15"}},
        {kTaiwan, "Founding Day", 2012, {"2012-01-01"}},
        {kTaiwan, "Founding Day", 2027, {"2027-01-01", "2027-12-31 (2028-01-01)"}},
        {kTaiwan, "Founding Day", 2028, {"2028-01-01"}},
        {kTaiwan, "Double Tenth Day", 2027, {"2027-10-11 (2027-10-10)"}},
        {kTaiwan, "Taiwan Retrocession Day", 2024, {}},
        {kTaiwan, "Taiwan Retrocession Day", 2025, {"2025-10-24 (2025-10-25)"}},
        {kIndonesia, "Labour Day", 2013, {}},
        {kIndonesia, "Labour Day", 2014, {"2014-05-01"}},
        {kIndonesia, "Pancasila Day", 2016, {}},
        {kIndonesia, "Pancasila Day", 2017, {"2017-06-01"}},
        {kIndonesia, "Independence Day", 2025, {"2025-08-17"}},
        {kIndonesia, "Hari Raya Nyepi Tahun Baru (Hindu New Year)", 2025, {"2025-03-29"}},
        {kIndonesia, "Prophet's Ascension(Isra' Miraj Nabi)", 2024, {"2024-02-08"}},
    });
}

// Lunar dates in the calendar of their country: Korea's in Korea time, the Chinese calendar's in China
// time, which begins some months a day earlier (the years pinned above keep their dates).
TEST(AsiaPacificTables, ChineseCalendarInChinaTime) {
    // Example: the Chinese New Year of 1997 is expected on 7 February for China and on 8 February
    // for Korea, the same lunar day reached in two time zones.
    expectRows({
        {kChina, "The Chinese New Year", 2010, {"2010-02-14"}},
        {kChina, "Mid-Autumn Festival", 2010, {"2010-09-22"}},
        {kTaiwan, "The Chinese New Year's Eve", 2010, {"2010-02-13"}},
        {kChina, "The Chinese New Year", 1997, {"1997-02-07"}},
        {kKorea, "Seol-nal(New Year)", 1997, {"1997-02-08"}},
        {kChina, "The Chinese New Year", 2027, {"2027-02-06"}},
        {kKorea, "Seol-nal(New Year)", 2027, {"2027-02-07"}},
        {kChina, "The Chinese New Year", 2028, {"2028-01-26"}},
        {kKorea, "Seol-nal(New Year)", 2028, {"2028-01-27"}},
        {kSingapore, "The Chinese New Year", 2027, {"2027-02-06"}},
        // 2012: the Chinese calendar's leap month follows the fourth month, Korea's the third.
        {kHongKong, "Buddha's Birthday", 2012, {"2012-04-28"}},
        {kKorea, "Buddha's Birthday", 2012, {"2012-05-28"}},
        {kChina, "Dragon Boat Festival", 2012, {"2012-06-23"}},
        // 2033: both calendars put the leap month after the eleventh month.
        {kChina, "Mid-Autumn Festival", 2033, {"2033-09-08"}},
    });
}

// A holiday and the day after it never share a Monday.
TEST(AsiaPacificTables, NewZealandWeekendPairs) {
    // The expected strings for the four paired New Zealand holidays in one year; each must be the
    // only entry with its title.
    struct Case {
        int year;
        const char* newYear;
        const char* dayAfterNewYear;
        const char* christmas;
        const char* boxingDay;
    };
    // Worked example for 2012: 1 January is a Sunday and 2 January a Monday, so the day after
    // keeps Monday and New Year's day moves to Tuesday 3 January.
    const Case cases[] = {
        {2010, "2010-01-01", "2010-01-04", "2010-12-27", "2010-12-28"}, // Fri, Sat; Sat, Sun
        {2011, "2011-01-03", "2011-01-04", "2011-12-27", "2011-12-26"}, // Sat, Sun; Sun, Mon
        {2012, "2012-01-03", "2012-01-02", "2012-12-25", "2012-12-26"}, // Sun, Mon; Tue, Wed
        // From 2013 a moved day keeps its own date as the actual one.
        {2016, "2016-01-01", "2016-01-04 (2016-01-02)", "2016-12-27 (2016-12-25)", "2016-12-26"},
        {2022, "2022-01-03 (2022-01-01)", "2022-01-04 (2022-01-02)", "2022-12-27 (2022-12-25)", "2022-12-26"},
    };
    // Each datesOf result must equal a one-element vector, so a second entry for any of the four
    // titles fails the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(datesOf(kNewZealand, c.year, "New Year's day"), std::vector<std::string>{c.newYear});
        EXPECT_EQ(datesOf(kNewZealand, c.year, "Day after New Year's Day"),
                  std::vector<std::string>{c.dayAfterNewYear});
        EXPECT_EQ(datesOf(kNewZealand, c.year, "Christmas Day"), std::vector<std::string>{c.christmas});
        EXPECT_EQ(datesOf(kNewZealand, c.year, "Boxing Day"), std::vector<std::string>{c.boxingDay});
    }
}

// Equinoxes, Qingming and the winter solstice fall on the day they reach in local time (Japan UTC+9,
// Hong Kong and Macau UTC+8).
TEST(AsiaPacificTables, SolarTermDays) {
    // Example: Japan's vernal equinox is expected on 20 March in 2008 and 2012 but on 21 March in
    // 2010. Macau's Dongzhi is expected in each listed year from 2007 to 2014 and is absent in
    // 2006 and 2015.
    expectRows({
        {kJapan, "Vernal Equinox", 2003, {"2003-03-21"}},
        {kJapan, "Vernal Equinox", 2008, {"2008-03-20"}},
        {kJapan, "Vernal Equinox", 2010, {"2010-03-21"}},
        {kJapan, "Vernal Equinox", 2011, {"2011-03-21"}},
        {kJapan, "Vernal Equinox", 2012, {"2012-03-20"}},
        {kJapan, "Vernal Equinox", 2015, {"2015-03-21"}},
        // A Sunday equinox from 2013 on: the substitute Monday, the equinox as the actual date.
        {kJapan, "Vernal Equinox", 2016, {"2016-03-21 (2016-03-20)"}},
        {kJapan, "Autumnal Equinox", 2004, {"2004-09-23"}},
        {kJapan, "Autumnal Equinox", 2009, {"2009-09-23"}},
        {kJapan, "Autumnal Equinox", 2012, {"2012-09-22"}},
        {kJapan, "Autumnal Equinox", 2013, {"2013-09-23"}},
        {kJapan, "Autumnal Equinox", 2016, {"2016-09-22"}},
        {kJapan, "Autumnal Equinox", 2019, {"2019-09-23"}},
        {kHongKong, "Ching Ming Festival", 2007, {"2007-04-05"}},
        {kHongKong, "Ching Ming Festival", 2008, {"2008-04-04"}},
        {kHongKong, "Ching Ming Festival", 2011, {"2011-04-05"}},
        {kHongKong, "Ching Ming Festival", 2013, {"2013-04-04"}},
        {kHongKong, "Ching Ming Festival", 2014, {"2014-04-05"}},
        {kMacau, "Cheng Ming Festival(Tomb Sweeping Day)", 2003, {"2003-04-05"}},
        {kMacau, "Cheng Ming Festival(Tomb Sweeping Day)", 2012, {"2012-04-04"}},
        {kMacau, "Cheng Ming Festival(Tomb Sweeping Day)", 2015, {"2015-04-05"}},
        {kMacau, "Dongzhi (Winter Solstice)", 2006, {}},
        {kMacau, "Dongzhi (Winter Solstice)", 2007, {"2007-12-22"}},
        {kMacau, "Dongzhi (Winter Solstice)", 2008, {"2008-12-21"}},
        {kMacau, "Dongzhi (Winter Solstice)", 2009, {"2009-12-22"}},
        {kMacau, "Dongzhi (Winter Solstice)", 2012, {"2012-12-21"}},
        {kMacau, "Dongzhi (Winter Solstice)", 2014, {"2014-12-22"}},
        {kMacau, "Dongzhi (Winter Solstice)", 2015, {}},
    });
}

// --- Jewish calendar ---------------------------------------------------------------------------------

// ICU's Hebrew calendar months (Tishrei = 0; Adar = 6 is Adar II in leap years).
enum HebrewMonth { Tishrei = 0, Kislev = 2, Shevat = 4, Adar = 6, Nisan = 7, Iyar = 8, Sivan = 9, Av = 11 };

// Wraps one ICU calendar set to the Hebrew calendar in GMT and turns a Hebrew (year, month, day)
// into a Day. The test builds a single instance and reuses it for every lookup.
class HebrewCalendar {
public:
    HebrewCalendar() {
        UErrorCode status = U_ZERO_ERROR;
        // createInstance takes ownership of the zone it is given, so the shared GMT zone is
        // cloned. Using GMT puts each Hebrew date at midnight UTC, so the millisecond result
        // divides into whole days with no offset.
        m_calendar.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                       icu::Locale("he_IL@calendar=hebrew"), status));
        // A failed creation is reported with ICU's error name, but the test is not stopped here.
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }

    // year is the Hebrew year given as ICU's extended year (for example 5770 for the autumn of
    // 2009); month follows HebrewMonth; dayOfMonth starts at 1.
    Day day(int year, int month, int dayOfMonth) {
        UErrorCode status = U_ZERO_ERROR;
        // The calendar is reused across calls, so clearing first drops every field from the
        // previous call and leaves only the three fields set here to decide the date.
        m_calendar->clear();
        m_calendar->set(UCAL_EXTENDED_YEAR, year);
        m_calendar->set(UCAL_MONTH, month);
        m_calendar->set(UCAL_DATE, dayOfMonth);
        const UDate millis = m_calendar->getTime(status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        // UDate counts milliseconds from 1970-01-01 UTC; dividing by the 86400000 ms of a day
        // gives the day count the Day is built from.
        Day result{std::chrono::days{static_cast<long long>(millis / 86400000.0)}};
        // ICU makes Hebrew year 5806 385 days long, with a 30th of Heshvan; it has 384 (Rosh HaShanah
        // 5807 falls on Monday 1 October 2046, its molad being Sunday 17h 87p). From Kislev 5806 to the
        // Tishrei of 5807 ICU is one day late.
        if ((year == 5806 && month >= Kislev) || (year == 5807 && month == Tishrei)) {
            result -= std::chrono::days{1};
        }
        return result;
    }

private:
    // Owns the ICU calendar created in the constructor.
    std::unique_ptr<icu::Calendar> m_calendar;
};

// The Hebrew-calendar day each column holds in Gregorian year `year`, with the civil moves.
std::vector<Day> hebrewHolidays(HebrewCalendar& hebrew, int year) {
    // Shevat to Elul of Hebrew year Y fall in Gregorian year Y - 3760, and Tishrei to Kislev of Y
    // + 1 fall late in that same Gregorian year. For 2009, spring 5769 gives Purim (14 Adar) on
    // 2009-03-10, and autumn 5770 gives Rosh HaShanah on 2009-09-19, matching the title "Rosh
    // HaShanah*(5770)".
    const int spring = year + 3760; // Shevat to Elul
    const int autumn = year + 3761; // Tishrei to Kislev

    // 5 Iyar: Friday and Saturday back to Thursday; Monday to Tuesday from 2004.
    Day independence = hebrew.day(spring, Iyar, 5);
    // The cases follow the numbering the comment above implies: 6 is Friday, 7 Saturday and 2
    // Monday. Example: 5 Iyar 5782 is Friday 6 May 2022, moved back to Thursday 5 May, as the Yom
    // Ha'atzmaut 2022 cell expects.
    switch (weekdayOf(independence)) {
    case 6:
        independence = addDays(independence, -1);
        break;
    case 7:
        independence = addDays(independence, -2);
        break;
    case 2:
        // Before 2004 a Monday 5 Iyar stays where it falls.
        if (year >= 2004) {
            independence = addDays(independence, 1);
        }
        break;
    default:
        break;
    }
    // 9 Av: a Saturday moves to Sunday.
    Day av9 = hebrew.day(spring, Av, 9);
    // Example: 9 Av 5761 is Saturday 28 July 2001, so Tisha B'Av is expected on Sunday 29 July, as
    // the 2001 cell requires.
    if (weekdayOf(av9) == 7) {
        av9 = addDays(av9, 1);
    }
    // The order must match the Jewish table's columns, because the test compares them by position;
    // element 8 is Rosh HaShanah, whose title the test also checks. The Tishrei and Kislev days
    // come from the autumn year, and all earlier months from the spring year.
    return {
        hebrew.day(spring, Shevat, 15),
        hebrew.day(spring, Adar, 14),
        hebrew.day(spring, Nisan, 15),
        hebrew.day(spring, Nisan, 27),
        independence,
        hebrew.day(spring, Iyar, 18),
        hebrew.day(spring, Sivan, 6),
        av9,
        hebrew.day(autumn, Tishrei, 1),
        hebrew.day(autumn, Tishrei, 10),
        hebrew.day(autumn, Tishrei, 15),
        hebrew.day(autumn, Tishrei, 22),
        hebrew.day(autumn, Tishrei, 23),
        hebrew.day(autumn, Kislev, 25),
    };
}

// For every year from 2000 to 2049, each stored date must equal the day the ICU wrapper gives for
// its column.
TEST(JewishCalendar, EveryStoredDateIsTheHebrewCalendarDayOfItsColumn) {
    HebrewCalendar hebrew;
    const auto rows = holidays::JewishHolidays();
    // The table must have exactly the 14 columns that hebrewHolidays returns; ASSERT stops the
    // test otherwise.
    ASSERT_EQ(rows.size(), 14u);
    for (int year = 2000; year <= 2049; ++year) {
        // Uses the raw rows directly, without the nation lookup.
        const HolidayList list = NationalHolidays::holidaysForRows(rows, year);
        const std::vector<Day> expected = hebrewHolidays(hebrew, year);
        // A size mismatch ends the test before the two lists are indexed together by column.
        ASSERT_EQ(list.size(), expected.size()) << year;
        for (std::size_t column = 0; column < list.size(); ++column) {
            // Every covered year must give every column a date.
            ASSERT_TRUE(list[column].date.has_value());
            EXPECT_EQ(isoDate(*list[column].date), isoDate(expected[column]))
                << year << " " << list[column].title;
        }
        // The Rosh HaShanah title carries the Hebrew year that begins that autumn: for 2009, 2009
        // + 3761 = 5770.
        EXPECT_EQ(list[8].title, "Rosh HaShanah*(" + std::to_string(year + 3761) + ")");
    }
}

// Single cells checked by title through the nation lookup; every year here lies inside the range
// the column-by-column test walks.
TEST(JewishCalendar, CorrectedCells) {
    expectRows({
        {kJewish, "Rosh HaShanah*(5761)", 2000, {"2000-09-30"}},
        {kJewish, "Rosh HaShanah*(5762)", 2001, {"2001-09-18"}},
        {kJewish, "Tisha B'Av", 2001, {"2001-07-29"}},
        {kJewish, "Yom Ha'atzmaut", 2022, {"2022-05-05"}},
        {kJewish, "Yom Ha'Shoah", 2037, {"2037-04-12"}},
    });
}

// Coverage is exactly 2000 through 2049. Just outside either end, the raw rows produce nothing,
// while the nation lookup still returns a list holding one undated entry that names the covered
// range.
TEST(JewishCalendar, TableYears) {
    EXPECT_FALSE(holidays::JewishTableCovers(1999));
    EXPECT_TRUE(holidays::JewishTableCovers(2000));
    EXPECT_TRUE(holidays::JewishTableCovers(2049));
    EXPECT_FALSE(holidays::JewishTableCovers(2050));
    for (int year : {1999, 2050}) {
        SCOPED_TRACE(year);
        // holidaysForRows yields an empty list outside the covered years.
        EXPECT_TRUE(NationalHolidays::holidaysForRows(holidays::JewishHolidays(), year).empty());
        const auto list = NationalHolidays::holidaysForNation(kJewish, year);
        ASSERT_TRUE(list.has_value());
        // The list returned by the nation lookup holds exactly one entry, and that entry has no
        // date.
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(list->front().title, "Jewish Holidays (2000~2049 only)");
        EXPECT_FALSE(list->front().date.has_value());
    }
    // The last covered year still yields its Hanukkah: 25 Kislev 5810 on 20 December 2049.
    EXPECT_EQ(datesOf(kJewish, 2049, "Hanukkah"), std::vector<std::string>{"2049-12-20"});
}

} // namespace
} // namespace vantro
