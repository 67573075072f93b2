// Holiday tables of Africa, the Middle East, Turkey and the Indian Ocean islands: whole lists of known
// years, worked out by hand from each country's rules, and the corrected rows across several years.
#include "HolidayCalendar/NationalHolidays.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vantro {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Catalogue indexes.
constexpr int kBotswana = 4;
// Each of these constants becomes the only element of the nations vector that listOf passes to
// initWithNations, so a wrong value silently points every test below at another country's table.
constexpr int kCameroon = 6;
constexpr int kCentralAfricanRepublic = 8;
constexpr int kEgypt = 17;
constexpr int kEquatorialGuinea = 19;
constexpr int kGuinea = 26;
constexpr int kGuineaBissau = 27;
constexpr int kIvoryCoast = 34;
constexpr int kJordan = 38;
constexpr int kKenya = 39;
constexpr int kMadagascar = 45;
constexpr int kMali = 46;
constexpr int kMauritius = 48;
constexpr int kNiger = 54;
constexpr int kQatar = 63;
constexpr int kReunion = 65;
constexpr int kSaudiArabia = 68;
constexpr int kSenegal = 69;
constexpr int kSouthAfrica = 72;
constexpr int kTurkey = 77;
constexpr int kUAE = 78;

// (title, observed date, actual date of an observed pair or "")
using Entry = std::tuple<std::string, std::string, std::string>;

// Builds the context that every engine in this file is created with: the lookup hands back its key
// unchanged, so titles arrive exactly as the catalogue keys them and can be matched against the
// plain strings in the expected rows.
HolidayContext englishByDate() {
    HolidayContext context;
    // An identity lookup leaves no translation step between the catalogue key and the title
    // compared in the tests; a real translator here would make every title comparison fail.
    context.lookup = [](std::string_view key) { return std::string(key); };
    // ListsEveryHolidayOfTheYear checks date order on lists built with this flag set, so turning
    // it off would break that order check while leaving the unordered content check unaffected.
    context.sortWithDate = true;
    return context;
}

// Turns one country's holidays for one year into comparable string triples. A fresh engine is
// built on every call, so calls share no state and the result depends only on the index and the
// year.
std::vector<Entry> listOf(int index, int year) {
    const auto engine = NationalHolidays::initWithNations(std::vector<int>{index}, year, englishByDate());
    std::vector<Entry> out;
    // Any count other than exactly one nation gives an empty list instead of reading
    // nationalHolidays()[0]; a test then fails on a content mismatch rather than on an
    // out-of-range access.
    if (engine.countOfNation() != 1) {
        return out;
    }
    for (const HolidayEntry& e : engine.nationalHolidays()[0]) {
        // A missing date becomes "-" and a missing actual date becomes "", so an entry that was
        // not moved always carries an empty third field; dates are written by isoDate, which the
        // expected strings assume is YYYY-MM-DD.
        out.emplace_back(e.title, e.date ? isoDate(*e.date) : "-", e.actual ? isoDate(*e.actual) : "");
    }
    return out;
}

// The dates of one title in a country's list, in list order.
std::vector<std::string> datesOf(int index, int year, std::string_view title) {
    // Keeps every date of the title in list order, duplicates included, so ElementsAreArray on the
    // result checks how many times the title appears as well as when.
    std::vector<std::string> out;
    // The whole list is rebuilt on each call; titles are compared exactly, so a title differing
    // only in spacing or punctuation yields an empty vector.
    for (const auto& [t, date, actual] : listOf(index, year)) {
        // Exact equality with the stored title, with no trimming or case folding.
        if (t == title) {
            out.push_back(date);
        }
    }
    return out;
}

// One expected holiday as plain C strings; both are copied into std::string when the expected
// triples are built, and the actual date is always taken as empty.
struct Row {
    // Must equal the engine's title byte for byte, including odd spellings and unbalanced
    // brackets, because comparison goes through the identity lookup.
    const char* title;
    // Observed date as YYYY-MM-DD; it may fall in January of the following year when a feast's
    // extra days run past December 31.
    const char* date;
};

// One parameter of the year-list suite: the country, the year, and every holiday that year's list
// must contain.
struct YearList {
    // Becomes the test name suffix through the instantiation lambda, so gtest requires it to be
    // unique and made only of letters, digits and underscores.
    const char* name;
    // Catalogue index handed to listOf.
    int index;
    // Year whose list is built; a country may appear with more than one year, as Jordan, Qatar,
    // Saudi Arabia and UAE do here.
    int year;
    // Expected contents; order inside the vector does not matter to the content check, but each
    // row must occur exactly as many times as the engine lists it.
    std::vector<Row> rows;
};

// Hand-worked lists for known years. Several lists hold two holidays on one day, for example
// Cameroon's New Year and Independence on 2006-01-01, and several run into the next January, as
// Jordan2006 does up to 2007-01-03; both cases must stay exactly as listed because the check is a
// full multiset match.
std::vector<YearList> knownYears() {
    return {
        {"Botswana2010",
         kBotswana,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"New Year Holiday", "2010-01-02"},
          {"Good Friday", "2010-04-02"},
          {"Easter", "2010-04-04"},
          {"Easter Monday", "2010-04-05"},
          {"Labor Day", "2010-05-01"},
          {"Ascension Day", "2010-05-13"},
          {"Sir Seretse Khama Day", "2010-07-01"},
          {"President's Day", "2010-07-19"},
          {"President's Day Holiday", "2010-07-20"},
          {"Botswana Day", "2010-09-30"},
          {"Botswana Day Holiday", "2010-10-01"},
          {"Christmas Day", "2010-12-25"},
          {"Boxing Day", "2010-12-26"}}},
        {"Cameroon2006",
         kCameroon,
         2006,
         {{"New Year's day", "2006-01-01"},
          {"Independence Day", "2006-01-01"},
          {"Eid ul-adha", "2006-01-10"},
          {"Youth Day", "2006-02-11"},
          {"Prophet's Birthday", "2006-04-10"},
          {"Good Friday", "2006-04-14"},
          {"Easter Sunday", "2006-04-16"},
          {"Labor Day", "2006-05-01"},
          {"National Day", "2006-05-20"},
          {"Ascension Day", "2006-05-25"},
          {"Assumption Day", "2006-08-15"},
          {"Unification Day", "2006-10-01"},
          {"Eid ul-Fitr", "2006-10-23"},
          {"Christmas Day", "2006-12-25"},
          {"Eid ul-adha", "2006-12-30"}}},
        {"CentralAfricanRepublic2009",
         kCentralAfricanRepublic,
         2009,
         {{"New Year's day", "2009-01-01"},
          {"Boganda Day", "2009-03-29"},
          {"Easter Sunday", "2009-04-12"},
          {"Easter Monday", "2009-04-13"},
          {"Labour Day", "2009-05-01"},
          {"Prayer Day", "2009-05-08"},
          {"Ascension Day", "2009-05-21"},
          {"Whit Sunday(Pentecost)", "2009-05-31"},
          {"Whit Monday", "2009-06-01"},
          {"Independence Day", "2009-08-13"},
          {"Assumption Day", "2009-08-15"},
          {"Korité (End of Ramadan)", "2009-09-20"},
          {"All Saints' Day", "2009-11-01"},
          {"Tabaski (Feast of Sacrifice)", "2009-11-27"},
          {"Proclamation of the Republic", "2009-12-01"},
          {"Christmas Day", "2009-12-25"}}},
        {"Egypt2008",
         kEgypt,
         2008,
         {{"New Year's day", "2008-01-01"},
          {"Christmas(Old Calendarists)", "2008-01-07"},
          {"Islamic New Year(1429)", "2008-01-10"},
          {"Sportsmen's Day", "2008-03-01"},
          {"Prophet Mohamed's Birthday", "2008-03-20"},
          {"Mother's Day", "2008-03-21"},
          {"Sinai Liberation Day", "2008-04-25"},
          {"Sham El Nessim(Spring Festival)", "2008-04-28"},
          {"Labor Day", "2008-05-01"},
          {"Evacuation Day(Eid el-Galaa)", "2008-06-18"},
          {"Revolution Day", "2008-07-23"},
          {"Flooding of the Nile(Wafaa Elnil)", "2008-08-15"},
          {"Ramadan Feast", "2008-10-01"},
          {"Armed Forces Day", "2008-10-06"},
          {"Egyptian Naval Day", "2008-10-21"},
          {"Suez Day / Popular Resistance Day", "2008-10-24"},
          {"Sacrifice Feast", "2008-12-08"},
          {"Victory Day", "2008-12-23"},
          {"Islamic New Year(1430)", "2008-12-29"}}},
        {"EquatorialGuinea2010",
         kEquatorialGuinea,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Good Friday", "2010-04-02"},
          {"Easter", "2010-04-04"},
          {"Labor Day", "2010-05-01"},
          {"Corpus Christi Day", "2010-06-03"},
          {"President's Day", "2010-06-05"},
          {"Freedom Day (Golpe de la Libertad)", "2010-08-03"},
          {"Constitution Day (Carta de Akonibe)", "2010-08-15"},
          {"Independence Day", "2010-10-12"},
          {"Immaculate Conception Day", "2010-12-08"},
          {"Christmas Day", "2010-12-25"}}},
        {"Guinea2010",
         kGuinea,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Public Holiday (Sacrifice du 40e jour)", "2010-01-06"},
          {"The Prophet's Birthday", "2010-02-26"},
          {"Second Republic Day", "2010-04-03"},
          {"Easter", "2010-04-04"},
          {"Easter Monday", "2010-04-05"},
          {"Labour Day", "2010-05-01"},
          {"Africa Day", "2010-05-25"},
          {"Assumption Day", "2010-08-15"},
          {"Lailatoul Qadr", "2010-09-07"},
          {"Korité (End of Ramadan)", "2010-09-10"},
          {"Independence Day", "2010-10-02"},
          {"All Saints", "2010-11-01"},
          {"Tabaski (Feast of Sacrifice)", "2010-11-16"},
          {"Christmas Day", "2010-12-25"}}},
        {"GuineaBissau2010",
         kGuineaBissau,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Heroes' Day(Death of Amilcar Cabral)", "2010-01-20"},
          {"International Women's Day", "2010-03-08"},
          {"Labour Day", "2010-05-01"},
          {"Pidjiguiti Day", "2010-08-03"},
          {"Korité (End of Ramadan)", "2010-09-10"},
          {"National Day", "2010-09-24"},
          {"Readjustment Movement Day", "2010-11-14"},
          {"Tabaski (Feast of Sacrifice)", "2010-11-16"},
          {"Christmas Day", "2010-12-25"}}},
        {"IvoryCoast2008",
         kIvoryCoast,
         2008,
         {{"New Year's day", "2008-01-01"},
          {"Islamic New Year(1429)", "2008-01-10"},
          {"Armed Forces' Day", "2008-01-20"},
          {"The Prophet's Birthday (Mawloud)", "2008-03-20"},
          {"Easter Sunday", "2008-03-23"},
          {"Easter Monday", "2008-03-24"},
          {"Labor Day", "2008-05-01"},
          {"Ascension Day", "2008-05-01"},
          {"Whit Sunday(Pentecost)", "2008-05-11"},
          {"Whit Monday", "2008-05-12"},
          {"Independence Day(National Day)", "2008-08-07"},
          {"Assumption Day", "2008-08-15"},
          {"Lailatou-Kadr (Quran Revalation)", "2008-09-28"},
          {"Korité (End of Ramadan)", "2008-10-01"},
          {"All Saints' Day", "2008-11-01"},
          {"Peace Day", "2008-11-15"},
          {"Tabaski (Feast of Sacrifice)", "2008-12-08"},
          {"Christmas Day", "2008-12-25"},
          {"Islamic New Year(1430)", "2008-12-29"}}},
        {"Jordan2010",
         kJordan,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Mawlid al-Navi (Prophet's Birthday)", "2010-02-26"},
          {"Labor Day", "2010-05-01"},
          {"Independence Day", "2010-05-25"},
          {"Eid al Fitr(End of Ramadan)", "2010-09-10"},
          {"Eid al Fitr", "2010-09-11"},
          {"Eid al Fitr", "2010-09-12"},
          {"Eid al Fitr Bank Holiday", "2010-09-13"},
          {"Eid al Adha (Feast of Sacrifice)", "2010-11-16"},
          {"Eid al Adha Holiday", "2010-11-17"},
          {"Eid al Adha Holiday", "2010-11-18"},
          {"Eid al Adha Holiday", "2010-11-19"},
          {"Eid al Adha Holiday", "2010-11-20"},
          {"Islamic New Year(1432)", "2010-12-07"},
          {"Christmas Day", "2010-12-25"}}},
        {"Jordan2006",
         kJordan,
         2006,
         {{"New Year's day", "2006-01-01"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-01-10"},
          {"Eid al Adha Holiday", "2006-01-11"},
          {"Eid al Adha Holiday", "2006-01-12"},
          {"Eid al Adha Holiday", "2006-01-13"},
          {"Eid al Adha Holiday", "2006-01-14"},
          {"Islamic New Year(1427)", "2006-01-31"},
          {"Mawlid al-Navi (Prophet's Birthday)", "2006-04-10"},
          {"Labor Day", "2006-05-01"},
          {"Independence Day", "2006-05-25"},
          {"Eid al Fitr(End of Ramadan)", "2006-10-23"},
          {"Eid al Fitr", "2006-10-24"},
          {"Eid al Fitr", "2006-10-25"},
          {"Eid al Fitr Bank Holiday", "2006-10-26"},
          {"Christmas Day", "2006-12-25"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-12-30"},
          {"Eid al Adha Holiday", "2006-12-31"},
          {"Eid al Adha Holiday", "2007-01-01"},
          {"Eid al Adha Holiday", "2007-01-02"},
          {"Eid al Adha Holiday", "2007-01-03"}}},
        {"Kenya2010",
         kKenya,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Good Friday", "2010-04-02"},
          {"Easter Monday", "2010-04-05"},
          {"Labour Day", "2010-05-01"},
          {"Madaraka Day", "2010-06-01"},
          {"Eid al-Fitr (End of Ramadan)", "2010-09-10"},
          {"Moi Day", "2010-10-10"},
          {"Kenyatta Day", "2010-10-20"},
          {"Feast of the Sacrifice", "2010-11-16"},
          {"Independence Day", "2010-12-12"},
          {"Christmas Day", "2010-12-25"},
          {"Boxing Day", "2010-12-26"}}},
        {"Madagascar2010",
         kMadagascar,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Women's Day(for Women only", "2010-03-08"},
          {"Martyrs' Day", "2010-03-29"},
          {"Easter Day", "2010-04-04"},
          {"Easter Monday", "2010-04-05"},
          {"Labour Day", "2010-05-01"},
          {"Ascension Day", "2010-05-13"},
          {"Pentecost", "2010-05-23"},
          {"Whit Monday", "2010-05-24"},
          {"Independence Day", "2010-06-26"},
          {"Assumption Day", "2010-08-15"},
          {"All Saints Day", "2010-11-01"},
          {"Christmas Day", "2010-12-25"}}},
        {"Mali2010",
         kMali,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Armed Forces' Day", "2010-01-20"},
          {"The Prophet's Birthday (Mawloud)", "2010-02-26"},
          {"Day of Democracy", "2010-03-26"},
          {"Easter Monday", "2010-04-05"},
          {"Labour Day", "2010-05-01"},
          {"Africa Day", "2010-05-25"},
          {"Korité (End of Ramadan)", "2010-09-10"},
          {"Independence Day", "2010-09-22"},
          {"Tabaski (Feast of Sacrifice)", "2010-11-16"},
          {"Christmas Day", "2010-12-25"}}},
        {"Mauritius2009",
         kMauritius,
         2009,
         {{"New Year's day", "2009-01-01"},
          {"New Year Holiday", "2009-01-02"},
          {"The Chinese New Year", "2009-01-26"},
          {"Abolition Day", "2009-02-01"},
          {"Thaipoosam Cavadee", "2009-02-08"},
          {"Maha Shivaratree", "2009-02-23"},
          {"National Day", "2009-03-12"},
          {"Ougadi", "2009-03-27"},
          {"Labour Day", "2009-05-01"},
          {"Ganesh Chathurthi", "2009-08-24"},
          {"Hari Raya Puasa (End of Ramadan)", "2009-09-20"},
          {"Divali (Festival of Lights)", "2009-10-17"},
          {"All Saints' Day", "2009-11-01"},
          {"Arrival of Indentured Labourers", "2009-11-02"},
          {"Christmas Day", "2009-12-25"}}},
        {"Niger2008",
         kNiger,
         2008,
         {{"New Year's day", "2008-01-01"},
          {"Muharram(Islamic New Year)(1429)", "2008-01-10"},
          {"The Prophet's Birthday (Mawlid)", "2008-03-20"},
          {"Easter Monday", "2008-03-24"},
          {"Concord Day", "2008-04-24"},
          {"Worker's Day", "2008-05-01"},
          {"Independence Day", "2008-08-03"},
          {"Settler's Day", "2008-09-05"},
          {"Laylat al-Qadr", "2008-09-28"},
          {"Eid al Fitr", "2008-10-01"},
          {"Tabaski (Feast of Sacrifice)", "2008-12-08"},
          {"Republic Day", "2008-12-18"},
          {"Christmas Day", "2008-12-25"},
          {"Muharram(Islamic New Year)(1430)", "2008-12-29"}}},
        {"Qatar2010",
         kQatar,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Eid al Fitr", "2010-09-08"},
          {"Eid al Fitr", "2010-09-09"},
          {"Eid al Fitr(End of Ramadan)", "2010-09-10"},
          {"Eid al Fitr", "2010-09-11"},
          {"Eid al Fitr", "2010-09-12"},
          {"Eid al Fitr", "2010-09-13"},
          {"Eid al Adha Holiday", "2010-11-15"},
          {"Eid al Adha (Feast of Sacrifice)", "2010-11-16"},
          {"Eid al Adha Holiday", "2010-11-17"},
          {"Eid al Adha Holiday", "2010-11-18"},
          {"Eid al Adha Holiday", "2010-11-19"},
          {"National Day", "2010-12-18"}}},
        {"Qatar2006",
         kQatar,
         2006,
         {{"New Year's day", "2006-01-01"},
          {"Eid al Adha Holiday", "2006-01-09"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-01-10"},
          {"Eid al Adha Holiday", "2006-01-11"},
          {"Eid al Adha Holiday", "2006-01-12"},
          {"Eid al Adha Holiday", "2006-01-13"},
          {"Eid al Fitr", "2006-10-21"},
          {"Eid al Fitr", "2006-10-22"},
          {"Eid al Fitr(End of Ramadan)", "2006-10-23"},
          {"Eid al Fitr", "2006-10-24"},
          {"Eid al Fitr", "2006-10-25"},
          {"Eid al Fitr", "2006-10-26"},
          {"National Day", "2006-12-18"},
          {"Eid al Adha Holiday", "2006-12-29"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-12-30"},
          {"Eid al Adha Holiday", "2006-12-31"},
          {"Eid al Adha Holiday", "2007-01-01"},
          {"Eid al Adha Holiday", "2007-01-02"}}},
        {"Reunion2010",
         kReunion,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Good Friday", "2010-04-02"},
          {"Easter", "2010-04-04"},
          {"Easter Monday", "2010-04-05"},
          {"Labour Day", "2010-05-01"},
          {"Victory Day", "2010-05-08"},
          {"Ascension Day", "2010-05-13"},
          {"Whit Sunday(Pentecost)", "2010-05-23"},
          {"Whit Monday", "2010-05-24"},
          {"Fête Nationale (National Day)", "2010-07-14"},
          {"Assumption Day", "2010-08-15"},
          {"All Saints Day", "2010-11-01"},
          {"Armistice Day", "2010-11-11"},
          {"Abolition Day", "2010-12-20"},
          {"Christmas Day", "2010-12-25"}}},
        {"SaudiArabia2009",
         kSaudiArabia,
         2009,
         {{"Ashura", "2009-01-08"},
          {"Mawlid al-Navi (Prophet's Birthday)", "2009-03-09"},
          {"Eid al Fitr Holiday", "2009-09-15"},
          {"Eid al Fitr Holiday", "2009-09-16"},
          {"Eid al Fitr Holiday", "2009-09-17"},
          {"Eid al Fitr Holiday", "2009-09-18"},
          {"Eid al Fitr Holiday", "2009-09-19"},
          {"Eid al Fitr(End of Ramadan)", "2009-09-20"},
          {"Eid al Fitr Holiday", "2009-09-21"},
          {"Eid al Fitr Holiday", "2009-09-22"},
          {"Eid al Fitr Holiday", "2009-09-23"},
          {"National Day", "2009-09-23"},
          {"Eid al Adha Holiday", "2009-11-23"},
          {"Eid al Adha Holiday", "2009-11-24"},
          {"Eid al Adha Holiday", "2009-11-25"},
          {"Eid al Adha Holiday (Arafat Day)", "2009-11-26"},
          {"Eid al Adha (Feast of Sacrifice)", "2009-11-27"},
          {"Eid al Adha Holiday", "2009-11-28"},
          {"Eid al Adha Holiday", "2009-11-29"},
          {"Eid al Adha Holiday", "2009-11-30"},
          {"Eid al Adha Holiday", "2009-12-01"},
          {"Islamic New Year(1431)", "2009-12-18"},
          {"Ashura", "2009-12-27"}}},
        {"SaudiArabia2006",
         kSaudiArabia,
         2006,
         {{"Eid al Adha Holiday", "2006-01-06"},
          {"Eid al Adha Holiday", "2006-01-07"},
          {"Eid al Adha Holiday", "2006-01-08"},
          {"Eid al Adha Holiday (Arafat Day)", "2006-01-09"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-01-10"},
          {"Eid al Adha Holiday", "2006-01-11"},
          {"Eid al Adha Holiday", "2006-01-12"},
          {"Eid al Adha Holiday", "2006-01-13"},
          {"Eid al Adha Holiday", "2006-01-14"},
          {"Islamic New Year(1427)", "2006-01-31"},
          {"Mawlid al-Navi (Prophet's Birthday)", "2006-04-10"},
          {"National Day", "2006-09-23"},
          {"Eid al Fitr Holiday", "2006-10-18"},
          {"Eid al Fitr Holiday", "2006-10-19"},
          {"Eid al Fitr Holiday", "2006-10-20"},
          {"Eid al Fitr Holiday", "2006-10-21"},
          {"Eid al Fitr Holiday", "2006-10-22"},
          {"Eid al Fitr(End of Ramadan)", "2006-10-23"},
          {"Eid al Fitr Holiday", "2006-10-24"},
          {"Eid al Fitr Holiday", "2006-10-25"},
          {"Eid al Fitr Holiday", "2006-10-26"},
          {"Eid al Adha Holiday", "2006-12-26"},
          {"Eid al Adha Holiday", "2006-12-27"},
          {"Eid al Adha Holiday", "2006-12-28"},
          {"Eid al Adha Holiday (Arafat Day)", "2006-12-29"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-12-30"},
          {"Eid al Adha Holiday", "2006-12-31"},
          {"Eid al Adha Holiday", "2007-01-01"},
          {"Eid al Adha Holiday", "2007-01-02"},
          {"Eid al Adha Holiday", "2007-01-03"}}},
        {"Senegal2009",
         kSenegal,
         2009,
         {{"New Year's day", "2009-01-01"},
          {"Tamkharit (Ashura)", "2009-01-08"},
          {"Magal de Touba Eve", "2009-02-13"},
          {"Magal de Touba", "2009-02-14"},
          {"Magal de Touba", "2009-02-15"},
          {"The Prophet's Birthday (Maouloud)", "2009-03-09"},
          {"Independence Day", "2009-04-04"},
          {"Easter", "2009-04-12"},
          {"Easter Monday", "2009-04-13"},
          {"Labour Day", "2009-05-01"},
          {"Ascension Day", "2009-05-21"},
          {"Whit Sunday(Pentecost)", "2009-05-31"},
          {"Whit Monday", "2009-06-01"},
          {"Assumption Day", "2009-08-15"},
          // 20 September 2009 is a Sunday.
          {"Korité (End of Ramadan)", "2009-09-21"},
          {"All Saints Day", "2009-11-01"},
          {"Tabaski (Feast of Sacrifice)", "2009-11-27"},
          {"Christmas Day", "2009-12-25"},
          {"Tamkharit (Ashura)", "2009-12-27"}}},
        {"SouthAfrica2010",
         kSouthAfrica,
         2010,
         {{"New Year's day", "2010-01-01"},
          {"Human Rights Day", "2010-03-22"},
          {"Good Friday", "2010-04-02"},
          {"Family Day", "2010-04-05"},
          {"Freedom Day", "2010-04-27"},
          {"Workers' Day", "2010-05-01"},
          {"Youth Day", "2010-06-16"},
          {"National Women's Day", "2010-08-09"},
          {"Heritage Day", "2010-09-24"},
          {"Day of Reconcilation", "2010-12-16"},
          {"Christmas Day", "2010-12-25"},
          {"Day of Goodwill", "2010-12-27"}}},
        {"Turkey2006",
         kTurkey,
         2006,
         {{"New Year's day", "2006-01-01"},
          {"Sacrifice Feast", "2006-01-10"},
          {"National Sovereignty and Children's Day", "2006-04-23"},
          {"Commemoration of Atatürk, Youth and Sports Day", "2006-05-19"},
          {"Victory Day", "2006-08-30"},
          {"Ramadan Feast", "2006-10-23"},
          {"Republic Day", "2006-10-29"},
          {"Sacrifice Feast", "2006-12-30"}}},
        {"UAE2009",
         kUAE,
         2009,
         {{"New Year's day", "2009-01-01"},
          {"Public Sector Holiday (Death of Umm al-Quwain ruler)", "2009-01-02"},
          {"Public Sector Holiday (Death of Umm al-Quwain ruler)", "2009-01-03"},
          {"Public Sector Holiday (Death of Umm al-Quwain ruler)", "2009-01-04"},
          {"Private Sector Holiday(The Prophet's Birthday)", "2009-03-08"},
          {"Private Sector Holiday(The Prophet's Birthday)", "2009-03-09"},
          {"Leilat al-Meiraj (The Prophet's Ascension)", "2009-07-20"},
          {"Sheikh Zayed's Accession", "2009-08-06"},
          {"Eid al Fitr Holiday (Last Day of Ramadan)", "2009-09-19"},
          {"Eid al Fitr(End of Ramadan)", "2009-09-20"},
          {"Eid al Fitr Holiday", "2009-09-21"},
          {"Eid al Fitr Holiday", "2009-09-22"},
          {"Eid al Adha Holiday", "2009-11-26"},
          {"Eid al Adha (Feast of Sacrifice)", "2009-11-27"},
          {"Eid al Adha Holiday", "2009-11-28"},
          {"Eid al Adha Holiday", "2009-11-29"},
          {"Eid al Adha Holiday", "2009-11-30"},
          {"National Day", "2009-12-02"},
          {"National Day Holiday", "2009-12-03"},
          {"Islamic New Year(1431)", "2009-12-18"}}},
        {"UAE2006",
         kUAE,
         2006,
         {{"New Year's day", "2006-01-01"},
          {"Eid al Adha Holiday", "2006-01-09"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-01-10"},
          {"Eid al Adha Holiday", "2006-01-11"},
          {"Eid al Adha Holiday", "2006-01-12"},
          {"Eid al Adha Holiday", "2006-01-13"},
          {"Islamic New Year(1427)", "2006-01-31"},
          {"Private Sector Holiday(The Prophet's Birthday)", "2006-04-09"},
          {"Private Sector Holiday(The Prophet's Birthday)", "2006-04-10"},
          {"Sheikh Zayed's Accession", "2006-08-06"},
          {"Eid al Fitr Holiday (Last Day of Ramadan)", "2006-10-22"},
          {"Eid al Fitr(End of Ramadan)", "2006-10-23"},
          {"Eid al Fitr Holiday", "2006-10-24"},
          {"Eid al Fitr Holiday", "2006-10-25"},
          {"National Day", "2006-12-02"},
          {"National Day Holiday", "2006-12-03"},
          {"Eid al Adha Holiday", "2006-12-29"},
          {"Eid al Adha (Feast of Sacrifice)", "2006-12-30"},
          {"Eid al Adha Holiday", "2006-12-31"},
          {"Eid al Adha Holiday", "2007-01-01"},
          {"Eid al Adha Holiday", "2007-01-02"}}},
    };
}

// gtest finds this overload by argument-dependent lookup and uses it whenever a parameter value is
// printed, so failure messages show only the short name instead of dumping the whole row vector.
void PrintTo(const YearList& known, std::ostream* os) {
    *os << known.name;
}

// Holds no state of its own; each instantiated test reads its YearList through GetParam.
class AfricaMiddleEastYear : public ::testing::TestWithParam<YearList> {};

TEST_P(AfricaMiddleEastYear, ListsEveryHolidayOfTheYear) {
    // The reference returned by GetParam stays valid for the whole test body.
    const YearList& known = GetParam();
    // Expected triples are built with an empty actual date, so any entry the engine reports as
    // moved in one of these known years fails the content check.
    std::vector<Entry> expected;
    for (const Row& r : known.rows) {
        expected.emplace_back(r.title, r.date, "");
    }
    // The engine's list for the same country and year, in the engine's own order.
    const std::vector<Entry> actual = listOf(known.index, known.year);

    // Matches contents regardless of order, as a multiset: counts matter, and every expected
    // triple must pair with exactly one actual triple.
    EXPECT_THAT(actual, UnorderedElementsAreArray(expected));
    // Sorted by date; holidays of the same day in any order.
    for (std::size_t i = 1; i < actual.size(); ++i) {
        // Plain string comparison is date order because ISO dates are zero-padded, so "2006-12-31"
        // sorts before "2007-01-01"; LE rather than LT lets same-day holidays sit next to each
        // other. A "-" placeholder sorts before every digit, so an undated entry could only sit at
        // the front.
        EXPECT_LE(std::get<1>(actual[i - 1]), std::get<1>(actual[i])) << "at " << i;
    }
}

// ValuesIn copies the vector knownYears returns; the lambda names each generated test after the
// list, for example KnownYears/AfricaMiddleEastYear.ListsEveryHolidayOfTheYear/Botswana2010.
INSTANTIATE_TEST_SUITE_P(KnownYears, AfricaMiddleEastYear, ::testing::ValuesIn(knownYears()),
                         [](const ::testing::TestParamInfo<YearList>& param) { return param.param.name; });

// Rows whose listed date was wrong for the holiday they name, across the years the tables serve.

TEST(AfricaMiddleEastCorrectedRows, BotswanaPresidentsDayIsTheThirdMondayOfJulyAndTheTuesdayAfter) {
    // Each case is year, expected Monday, expected Tuesday. For 2009, July 1 is a Wednesday, so
    // the Mondays are the 6th, 13th and 20th; the third is 2009-07-20 and the Tuesday after is the
    // 21st. For 2011, July 1 is a Friday, giving Mondays on the 4th, 11th and 18th.
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {2009, "2009-07-20", "2009-07-21"}, {2011, "2011-07-18", "2011-07-19"},
        {2012, "2012-07-16", "2012-07-17"}, {2015, "2015-07-20", "2015-07-21"},
        {2020, "2020-07-20", "2020-07-21"},
    };
    // The structured binding copies out nothing new; it names the three tuple fields for the two
    // checks below.
    for (const auto& [year, monday, tuesday] : cases) {
        // Adds the year to any failure message raised inside this iteration, since the titles and
        // dates alone do not show which case failed.
        SCOPED_TRACE(year);
        // A one-element ElementsAreArray requires the title to appear exactly once, so a duplicate
        // President's Day row fails as surely as a wrong date.
        EXPECT_THAT(datesOf(kBotswana, year, "President's Day"), ElementsAreArray({monday}));
        // The holiday day is checked separately from the Monday so that a list holding one right
        // day and one wrong day is caught.
        EXPECT_THAT(datesOf(kBotswana, year, "President's Day Holiday"), ElementsAreArray({tuesday}));
    }
}

// Each row pairs a country and title with a month-day suffix; the check runs over every row
// crossed with every year listed below.
TEST(AfricaMiddleEastCorrectedRows, FixedDaysFallOnTheirRealDate) {
    // Each month-day starts with a dash so that concatenating the year yields a full date, for
    // example 2030 and "-03-08" give "2030-03-08".
    const std::vector<std::tuple<int, std::string, std::string>> rows = {
        {kBotswana, "Labor Day", "-05-01"},         {kCentralAfricanRepublic, "Boganda Day", "-03-29"},
        {kEgypt, "Armed Forces Day", "-10-06"},     {kGuineaBissau, "International Women's Day", "-03-08"},
        {kMauritius, "New Year Holiday", "-01-02"},
    };
    // Five rows times four years gives twenty checks, each requiring exactly one occurrence on
    // that date.
    for (const auto& [index, title, monthDay] : rows) {
        // The years reach beyond the hand-checked lists on both sides, so a date that is right
        // only within a table's range fails here.
        for (int year : {2008, 2011, 2015, 2030}) {
            // The trace names both the title and the year because the same titles repeat across
            // years.
            SCOPED_TRACE(title + " " + std::to_string(year));
            // Exactly one entry on the computed date; a second entry with the same title in the
            // same year fails the check.
            EXPECT_THAT(datesOf(index, year, title), ElementsAreArray({std::to_string(year) + monthDay}));
        }
    }
}

// Traced for 2008: western Easter is 2008-03-23; 8 days reach March 31, 30 more reach April 30,
// and 11 more reach May 11, 49 days in all, with Whit Monday on May 12.
TEST(AfricaMiddleEastCorrectedRows, PentecostFollowsWesternEaster) {
    // year, Whit Sunday, Whit Monday (western Easter + 49 / + 50, also past the Orthodox table)
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {2008, "2008-05-11", "2008-05-12"}, {2009, "2009-05-31", "2009-06-01"},
        {2011, "2011-06-12", "2011-06-13"}, {2015, "2015-05-24", "2015-05-25"},
        {2022, "2022-06-05", "2022-06-06"},
    };
    // Both countries must give the same dates for every case, so a difference between their tables
    // shows up as a failure in only one of them.
    for (int index : {kCentralAfricanRepublic, kIvoryCoast}) {
        for (const auto& [year, sunday, monday] : cases) {
            // The catalogue index is printed as a number, so a failing trace reads like "34 2011"
            // rather than a country name.
            SCOPED_TRACE(std::to_string(index) + " " + std::to_string(year));
            // The title must match the engine's spelling, with no space before the bracket.
            EXPECT_THAT(datesOf(index, year, "Whit Sunday(Pentecost)"), ElementsAreArray({sunday}));
            // Checked on its own so that a Monday tied to the wrong Sunday is caught even when the
            // Sunday is right.
            EXPECT_THAT(datesOf(index, year, "Whit Monday"), ElementsAreArray({monday}));
        }
    }
}

// Each row lists a title with the full list of its 2009 dates; the same title must be absent in
// the neighbouring years.
TEST(AfricaMiddleEastCorrectedRows, DatesHeldForOneYearOnlyAppearOnlyThen) {
    // The UAE row has three dates, so the 2009 check also fixes their count and order as given by
    // the list.
    const std::vector<std::tuple<int, std::string, std::vector<std::string>>> rows = {
        {kMauritius, "Thaipoosam Cavadee", {"2009-02-08"}},
        {kMauritius, "Maha Shivaratree", {"2009-02-23"}},
        {kMauritius, "Ougadi", {"2009-03-27"}},
        {kMauritius, "Ganesh Chathurthi", {"2009-08-24"}},
        {kUAE, "Leilat al-Meiraj (The Prophet's Ascension)", {"2009-07-20"}},
        {kUAE,
         "Public Sector Holiday (Death of Umm al-Quwain ruler)",
         {"2009-01-02", "2009-01-03", "2009-01-04"}},
    };
    // 2009 is the year these rows must appear in; the inner loop covers years before and after it.
    for (const auto& [index, title, dates2009] : rows) {
        SCOPED_TRACE(title);
        // ElementsAreArray compares in list order, which the date-sorted context makes ascending
        // for the three-day UAE row.
        EXPECT_THAT(datesOf(index, 2009, title), ElementsAreArray(dates2009));
        // 2008, 2010 and 2012 bracket 2009 on both sides, so a row repeated every year is caught
        // whichever way it spills.
        for (int year : {2008, 2010, 2012}) {
            // The streamed year labels the failure, because the scoped trace holds only the title.
            EXPECT_THAT(datesOf(index, year, title), IsEmpty()) << year;
        }
    }
}

// Law changes and the feasts' further days, absent before their year; a moved holiday keeps its own date
// as the actual one.
TEST(AfricaMiddleEastCorrectedRows, LawChangesTakeEffectInTheirYear) {
    // Each row is country, year, title and the exact dates expected; an empty vector means the
    // title must not appear that year, so a before-and-after pair such as Turkey 2016 with none
    // and 2017 with "2017-07-15" pins the first year of a holiday.
    const std::vector<std::tuple<int, int, std::string, std::vector<std::string>>> rows = {
        {kTurkey, 2016, "Democracy and National Unity Day", {}},
        {kTurkey, 2017, "Democracy and National Unity Day", {"2017-07-15"}},
        {kTurkey, 2012, "Labour and Solidarity Day", {}},
        {kTurkey, 2024, "Labour and Solidarity Day", {"2024-05-01"}},
        {kTurkey, 2012, "Sacrifice Feast (4th day)", {}},
        {kTurkey, 2024, "Ramadan Feast (3rd day)", {"2024-04-12"}},
        {kTurkey, 2024, "Sacrifice Feast (4th day)", {"2024-06-19"}},
        {kEgypt, 2024, "Ramadan Feast (2nd day)", {"2024-04-11"}},
        {kEgypt, 2024, "Sacrifice Feast (3rd day)", {"2024-06-18"}},
        {kSaudiArabia, 2021, "Founding Day", {}},
        {kSaudiArabia, 2022, "Founding Day", {"2022-02-22"}},
        {kEgypt, 2013, "30 June Revolution Day", {}},
        {kEgypt, 2014, "30 June Revolution Day", {"2014-06-30"}},
        {kBotswana, 2012, "Holy Saturday", {}},
        {kBotswana, 2024, "Holy Saturday", {"2024-03-30"}},
        {kSenegal, 2012, "Tamkharit (Ashura)", {}},
        {kSenegal, 2024, "Tamkharit (Ashura)", {"2024-07-16"}},
        {kSouthAfrica, 2024, "Voting Day", {"2024-05-29"}},
        {kSouthAfrica, 2025, "Voting Day", {}},
    };
    // Every row runs in one loop, so a failure in one row does not stop the rows after it.
    for (const auto& [index, year, title, dates] : rows) {
        // Title and year together identify the row, since several titles are checked in more than
        // one year.
        SCOPED_TRACE(title + " " + std::to_string(year));
        // An empty dates vector turns this into a check that the title is absent; a non-empty one
        // fixes both count and order.
        EXPECT_THAT(datesOf(index, year, title), ElementsAreArray(dates));
    }
    // South Africa and Kenya: a Sunday holiday on the Monday after.
    const std::vector<std::tuple<int, int, std::string, std::string, std::string>> moved = {
        {kSouthAfrica, 2025, "Freedom Day", "2025-04-28", "2025-04-27"},
        {kSouthAfrica, 2012, "Freedom Day", "2012-04-27", ""},
        {kKenya, 2024, "Kenyatta Day", "2024-10-21", "2024-10-20"},
        {kEquatorialGuinea, 2025, "Independence Day", "2025-10-13", "2025-10-12"},
        {kEquatorialGuinea, 2012, "Independence Day", "2012-10-12", ""},
    };
    // Each row gives the observed date and the actual date the engine must attach. 2025-04-27,
    // 2024-10-20 and 2025-10-12 are Sundays and move to the Monday after, while 2012-04-27 is a
    // Friday and 2012-10-12 a Friday too, so those stay put with an empty actual date.
    for (const auto& [index, year, title, date, actual] : moved) {
        SCOPED_TRACE(title + " " + std::to_string(year));
        // Collects observed and actual dates together so that one check covers the moved date, the
        // original date and how many times the title appears.
        std::vector<std::pair<std::string, std::string>> found;
        // Goes through the full list instead of datesOf, because datesOf keeps only the observed
        // date and drops the actual one.
        for (const auto& [t, d, a] : listOf(index, year)) {
            if (t == title) {
                found.emplace_back(d, a);
            }
        }
        // Exactly one pair is allowed, so listing the Sunday as its own entry beside the moved
        // Monday fails, as does giving a moved entry an empty actual date.
        EXPECT_THAT(found, ElementsAreArray({std::pair<std::string, std::string>{date, actual}}));
    }
}

} // namespace
} // namespace vantro
