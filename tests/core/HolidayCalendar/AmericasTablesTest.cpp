// The holiday tables of the Americas: a whole year per country, and the rows whose dates were mended.
#include "HolidayCalendar/NationalHolidays.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vantro {
namespace {

// (title, observed date, actual date or "")
using Row = std::tuple<std::string, std::string, std::string>;

// Returns a copy ordered by observed date and then by title, so two lists holding the same rows
// compare equal whatever order each gives to entries on the same day. The vector is taken by
// value, so the caller's list keeps the engine's order, which the sortedness check still needs.
std::vector<Row> sorted(std::vector<Row> rows) {
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // std::tie builds tuples of references, so the comparison is lexicographic on the date
        // string first and the title second. ISO "YYYY-MM-DD" strings sort in calendar order.
        // Example: Argentina 2010 has Good Friday and Malvinas Day both on "2010-04-02", and the
        // title breaks the tie, putting Good Friday first.
        return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
    });
    return rows;
}

// Builds a one-nation engine for the given index and year and returns that nation's list. On
// failure it records a non-fatal failure and returns an empty list, so the calling test carries on
// and its comparison reports every expected row as missing.
HolidayList listFor(int index, int year) {
    HolidayContext context;
    // The lookup hands each key back unchanged, so any string the engine resolves through it comes
    // out as the key itself; the titles in the expected tables are written to match that.
    context.lookup = [](std::string_view key) { return std::string(key); };
    // Asks for date order; the whole-year test relies on it when it checks that the returned rows
    // are already sorted by observed date.
    context.sortWithDate = true;
    // A vector with a single index requests exactly one nation's list for that year.
    const auto engine = NationalHolidays::initWithNations(std::vector<int>{index}, year, context);
    // Any count other than one is treated as a failure, so front() below is reached only when
    // exactly one list is present.
    if (engine.countOfNation() != 1) {
        ADD_FAILURE() << "no list for index " << index;
        return {};
    }
    // Returns the single list by value, since the engine is local and goes out of scope when the
    // function returns.
    return engine.nationalHolidays().front();
}

// Flattens a list into (title, observed date, actual date) rows in the list's own order, the form
// the expected tables use.
std::vector<Row> rowsOf(const HolidayList& list) {
    std::vector<Row> rows;
    for (const auto& entry : list) {
        // An entry without a date becomes "(none)", so it still appears as a row and cannot match
        // any real date. An entry without an actual date gets "", matching the empty third column
        // of every whole-year row; a moved holiday would carry its actual date there and fail the
        // comparison.
        rows.emplace_back(entry.title, entry.date ? isoDate(*entry.date) : "(none)",
                          entry.actual ? isoDate(*entry.actual) : "");
    }
    return rows;
}

// One parameter of the whole-year test: a country's display name, the nation index passed to the
// engine, the year, and every row expected in that year.
struct CountryYear {
    // Printed in failure messages and turned into the test's name with its spaces dropped.
    const char* name;
    // Passed unchanged to listFor as the single requested nation.
    int index;
    int year;
    // Compared only after sorting, so the rows may be written in any order.
    std::vector<Row> expected;
};

// Lets googletest print a parameter as, for example, "Argentina 2010" in failure output instead of
// a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const CountryYear& c) {
    return out << c.name << " " << c.year;
}

// A value-parameterised fixture with no state of its own; each CountryYear in the table becomes
// one test instance.
class AmericasWholeYear : public testing::TestWithParam<CountryYear> {};

// Compares the two row lists after sorting, so a missing, extra, duplicated or misdated row fails,
// and a title that differs by a single character counts as both a missing and an extra row.
TEST_P(AmericasWholeYear, ListsEveryHolidayOfTheYear) {
    const auto& c = GetParam();
    // Each instance builds its own engine, so no state carries over between countries.
    const auto list = listFor(c.index, c.year);
    const auto actual = rowsOf(list);
    // Both sides are sorted by (date, title), so only the contents must agree, not the order among
    // rows that share a day.
    EXPECT_EQ(sorted(actual), sorted(c.expected));
    // The engine hands the list over sorted by date.
    EXPECT_TRUE(std::is_sorted(actual.begin(), actual.end(),
                               [](const Row& a, const Row& b) { return std::get<1>(a) < std::get<1>(b); }));
}

// Dates derived by hand from each table for 2010 (Easter: 4 April).
const CountryYear kWholeYears[] = {
    {"Argentina",
     0,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Memorial Day", "2010-03-24", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Malvinas Day", "2010-04-02", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Revolución de Mayo", "2010-05-25", ""},
      {"National Flag Day", "2010-06-21", ""},
      {"National Independence Day", "2010-07-09", ""},
      {"Anniversary of the death of General José de San Martín", "2010-08-16", ""},
      {"Columbus Day", "2010-10-11", ""},
      {"Immaculate Conception", "2010-12-08", ""},
      {"Christmas Eve", "2010-12-24", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"New year's Eve", "2010-12-31", ""}}},
    {"Brazil",
     5,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Carnival", "2010-02-16", ""},
      {"Ash Wednesday", "2010-02-17", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Tiradentes", "2010-04-21", ""},
      {"Labor Day/May Day", "2010-05-01", ""},
      {"Corpus Christi", "2010-06-03", ""},
      {"Independence Day", "2010-09-07", ""},
      {"Our Lady of Aparecida", "2010-10-12", ""},
      {"All Souls Day", "2010-11-02", ""},
      {"Republic Day", "2010-11-15", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Canada",
     7,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Family Day", "2010-02-15", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Easter Monday", "2010-04-05", ""},
      {"Mother's Day", "2010-05-09", ""},
      {"Victoria Day", "2010-05-24", ""},
      {"Father's Day", "2010-06-20", ""},
      {"Canada Day", "2010-07-01", ""},
      {"August Civic Holiday", "2010-08-02", ""},
      {"Labour Day", "2010-09-06", ""},
      {"Thanksgiving", "2010-10-11", ""},
      {"Remembrance Day", "2010-11-11", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"Boxing Day", "2010-12-26", ""}}},
    {"Chile",
     9,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Holy Saturday", "2010-04-03", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Navy Day", "2010-05-21", ""},
      {"Saint Peter and Saint Paul", "2010-06-29", ""},
      {"Our Lady of Mount Carmel", "2010-07-16", ""},
      {"Assumption of Mary", "2010-08-15", ""},
      {"National Holiday", "2010-09-18", ""},
      {"Army Day", "2010-09-19", ""},
      {"Columbus Day", "2010-10-12", ""},
      {"Reformation Day", "2010-10-31", ""},
      {"All Saints Day", "2010-11-01", ""},
      {"Immaculate Conception", "2010-12-08", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Colombia",
     11,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Epiphany", "2010-01-11", ""},
      {"Saint Joseph's Day", "2010-03-22", ""},
      {"Moundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Ascension of Jesus", "2010-05-13", ""},
      {"Corpus Christi", "2010-06-03", ""},
      {"Sacred Heart", "2010-06-11", ""},
      {"Saint Peter and Saint Paul", "2010-07-05", ""},
      {"Independence Day", "2010-07-20", ""},
      {"Battle of Boyacá", "2010-08-07", ""},
      {"Assumption of Mary", "2010-08-16", ""},
      {"Columbus Day", "2010-10-18", ""},
      {"All Saints Day", "2010-11-01", ""},
      {"Independence of Cartagena", "2010-11-15", ""},
      {"Immaculate Conception", "2010-12-08", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Dominican Republic",
     15,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Catholic day of the Epiphany", "2010-01-04", ""},
      {"Dia de la Altagracia(Patroness Day)", "2010-01-21", ""},
      {"Duarte's Day", "2010-01-25", ""},
      {"Independence Day", "2010-02-27", ""},
      {"Holy Week", "2010-03-28", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Labour Day", "2010-05-01", ""},
      {"Catholic Corpus Christi", "2010-06-03", ""},
      {"Restoration Day", "2010-08-16", ""},
      {"Virgen de las Mercedes(A Patroness Day)", "2010-09-24", ""},
      {"Constitution Day", "2010-11-06", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Ecuador",
     16,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"International Workers' Day", "2010-05-01", ""},
      {"The Battle of Pichincha (1822)", "2010-05-24", ""},
      {"The Birthday of Simón Bolivar (1783)", "2010-07-24", ""},
      {"Declaration of Independence of Quito (1809)", "2010-08-10", ""},
      {"Independence of Guayaquil (1820)", "2010-10-09", ""},
      {"All Souls' Day", "2010-11-02", ""},
      {"Independence of Cuenca (1820)", "2010-11-03", ""},
      {"Foundation of Quito (1534)", "2010-12-06", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"New Year's Eve", "2010-12-31", ""}}},
    {"El Salvador",
     18,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Peace Accords Day", "2010-01-16", ""},
      {"Holy Week", "2010-03-28", ""},
      {"Labor Day", "2010-05-01", ""},
      {"The Day of the Cross", "2010-05-03", ""},
      {"Mothers' Day", "2010-05-10", ""},
      {"August Festivals(Aug 1~7)", "2010-08-01", ""},
      {"Independence Day", "2010-09-15", ""},
      {"Día de la Raza(Columbus Day)", "2010-10-12", ""},
      {"Day of the Dead", "2010-11-02", ""},
      {"Queen of the Peace Day", "2010-11-21", ""},
      {"Festival Day of the Virgin Guadalupe", "2010-12-12", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Guatemala",
     25,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Holy Saturday", "2010-04-03", ""},
      {"Easter Day", "2010-04-04", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Army Day", "2010-06-30", ""},
      {"July Bank Holiday", "2010-07-01", ""},
      {"Assumption Day(only for Guatemala City)", "2010-08-15", ""},
      {"Independence Day", "2010-09-15", ""},
      {"Revolution Day", "2010-10-20", ""},
      {"All Saints Day", "2010-11-01", ""},
      {"Christmas Eve", "2010-12-24", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"New year's Eve", "2010-12-31", ""}}},
    {"Honduras",
     28,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Holy Saturday", "2010-04-03", ""},
      {"Easter", "2010-04-04", ""},
      {"Americas' Day", "2010-04-14", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Independence Day", "2010-09-15", ""},
      {"General Francisco Morazán's Birthday", "2010-10-03", ""},
      {"Día de la Raza(Columbus Day)", "2010-10-12", ""},
      {"Army Day", "2010-10-21", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Jamaica",
     35,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Ash Wednesday", "2010-02-17", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Easter", "2010-04-04", ""},
      {"Easter Monday", "2010-04-05", ""},
      {"National Labor Day", "2010-05-23", ""},
      {"Emancipation Day", "2010-08-01", ""},
      {"Independence Day", "2010-08-06", ""},
      {"National Heroes' Day", "2010-10-18", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"Boxing Day", "2010-12-26", ""}}},
    {"Mexico",
     49,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Epiphany", "2010-01-06", ""},
      {"Consitution Day", "2010-02-05", ""},
      {"Valentine's Day", "2010-02-14", ""},
      {"Benito Juárez's Birthday", "2010-03-22", ""},
      {"Children's Day", "2010-04-30", ""},
      {"Labor Day", "2010-04-30", ""},
      {"Mother's Day", "2010-05-10", ""},
      {"Teacher's Day", "2010-05-15", ""},
      {"Student's Day", "2010-05-23", ""},
      {"Father's Day", "2010-06-20", ""},
      {"Independence Day", "2010-09-16", ""},
      {"All Saints' Day", "2010-11-01", ""},
      {"All Souls' Day", "2010-11-02", ""},
      {"Revolution Day", "2010-11-19", ""},
      {"Change of Federal Government", "2010-12-01", ""},
      {"Day of the Virgin of Guadalupe", "2010-12-12", ""},
      {"Christmas Day", "2010-12-24", ""},
      {"Day of the Innocents", "2010-12-28", ""}}},
    {"Nicaragua",
     53,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Air Force Day", "2010-02-01", ""},
      {"Holy Thursday", "2010-04-01", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Army Day", "2010-05-27", ""},
      {"Liberation Day/FSLN Revolution Day", "2010-07-19", ""},
      {"Fiesta de Santiago", "2010-07-25", ""},
      {"Fiesta de Santo Domingo", "2010-08-01", ""},
      {"Battle of San Jacinto", "2010-09-14", ""},
      {"Independence Day", "2010-09-15", ""},
      {"Indigenous Resistance Day", "2010-10-12", ""},
      {"La Griteria Immaculate", "2010-12-07", ""},
      {"Immaculate Conception", "2010-12-08", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"New Year's Eve", "2010-12-31", ""}}},
    {"Panama",
     56,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Martyrs' Day", "2010-01-09", ""},
      {"Carnaval(Shrove Monday)", "2010-02-15", ""},
      {"Carnaval(Mardi Gras)", "2010-02-16", ""},
      {"Carnival(Ash Wednesday)", "2010-02-17", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Holy Saturday", "2010-04-03", ""},
      {"Easter", "2010-04-04", ""},
      {"Labor Day", "2010-05-01", ""},
      {"Presidential Inauguration Day", "2010-07-05", ""},
      {"Panama La Vieja Day", "2010-08-16", ""},
      {"Independence Day(Colombia)", "2010-11-03", ""},
      {"Flag Day", "2010-11-04", ""},
      {"Colon Day", "2010-11-05", ""},
      {"Los Santos Uprising Day", "2010-11-10", ""},
      {"Independence Day(Espana)", "2010-11-28", ""},
      {"Mothers' Day", "2010-12-08", ""},
      {"Christmas Eve", "2010-12-24", ""},
      {"Christmas", "2010-12-25", ""},
      {"New Year's Eve", "2010-12-31", ""}}},
    {"Paraguay",
     57,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"National Heroes' Day", "2010-03-01", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Easter Day", "2010-04-04", ""},
      {"Labour Day", "2010-05-01", ""},
      {"National Independence Day", "2010-05-15", ""},
      {"Chaco Armistice Day", "2010-06-12", ""},
      {"Founding of Asunción", "2010-08-15", ""},
      {"Boqueron Battle Victory Day", "2010-09-29", ""},
      {"Virgin of Caacupe", "2010-12-08", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"New Year's Eve Bank Holiday", "2010-12-31", ""}}},
    {"Peru",
     58,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Easter Day", "2010-04-04", ""},
      {"Labour Day", "2010-05-01", ""},
      {"St. Peter and St. Paul", "2010-06-29", ""},
      {"Independence Day(July 28~29)", "2010-07-28", ""},
      {"Santa Rosa de Lima", "2010-08-30", ""},
      {"Battle of Angamos", "2010-10-08", ""},
      {"All Saints Day", "2010-11-01", ""},
      {"Immaculate Conception", "2010-12-08", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"Puerto Rico",
     62,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Epiphany", "2010-01-06", ""},
      {"Birthday of Eugenio María de Hostos", "2010-01-11", ""},
      {"Presidents' Day, Washington's Birthday", "2010-02-15", ""},
      {"Birthday of Luis Muñoz Marín", "2010-02-18", ""},
      {"Emancipation Day", "2010-03-22", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Birthday of José de Diego", "2010-04-16", ""},
      {"Memorial Day", "2010-05-31", ""},
      {"Independence Day", "2010-07-04", ""},
      {"Birthday of Don Luis Muñoz Rivera", "2010-07-19", ""},
      {"Commonwealth Constitution Day", "2010-07-25", ""},
      {"Birthday of Dr. José Celso Barbosa", "2010-07-27", ""},
      {"Labor Day", "2010-09-06", ""},
      {"Columbus Day", "2010-10-11", ""},
      {"Veterans Day", "2010-11-11", ""},
      {"Discovery of Puerto Rico", "2010-11-19", ""},
      {"Thanksgiving Day", "2010-11-25", ""},
      {"Christmas Eve", "2010-12-24", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"New year's Eve", "2010-12-31", ""}}},
    {"Uruguay",
     80,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Epiphany", "2010-01-06", ""},
      {"Carnaval(Monday & Tuesday)", "2010-02-15", ""},
      {"Maundy Thursday(Semana Santa)", "2010-04-01", ""},
      {"Good Friday(Semana Santa)", "2010-04-02", ""},
      {"Easter", "2010-04-04", ""},
      {"Landing of the 33 Patriots Day", "2010-04-19", ""},
      {"Labor Day", "2010-04-30", ""},
      {"Battle of Las Piedras Day", "2010-05-18", ""},
      {"Birthday of José Gervasio Artigas", "2010-06-19", ""},
      {"Constitution Day", "2010-07-18", ""},
      {"Independence Day(Declaratoria de la Florida", "2010-08-25", ""},
      {"Día de la Raza/Sarandí Battle Day", "2010-10-12", ""},
      {"All Souls' Day", "2010-11-02", ""},
      {"Christmas", "2010-12-24", ""}}},
    {"USA",
     81,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Martin Luther King Day", "2010-01-18", ""},
      {"Valentine's Day", "2010-02-14", ""},
      {"Easter Day", "2010-04-04", ""},
      {"Mother's Day", "2010-05-09", ""},
      {"Memorial Day", "2010-05-31", ""},
      {"Father's Day", "2010-06-20", ""},
      {"Independence Day", "2010-07-04", ""},
      {"Labor Day", "2010-09-06", ""},
      {"Columbus Day", "2010-10-11", ""},
      {"Halloween", "2010-10-31", ""},
      {"Veterans Day", "2010-11-11", ""},
      {"Thanksgiving Day", "2010-11-25", ""},
      {"Christmas Day", "2010-12-25", ""}}},
    {"US Virgin Islands",
     82,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Epiphany", "2010-01-06", ""},
      {"Martin Luther King Day", "2010-01-18", ""},
      {"Presidents' Day", "2010-02-15", ""},
      {"Transfer Day", "2010-03-31", ""},
      {"Maundy Thursday", "2010-04-01", ""},
      {"Good Friday", "2010-04-02", ""},
      {"Easter Day", "2010-04-04", ""},
      {"Easter Monday", "2010-04-05", ""},
      {"Memorial Day", "2010-05-31", ""},
      {"Organic Act Day", "2010-06-21", ""},
      {"Emancipation Day", "2010-07-03", ""},
      {"Independence Day", "2010-07-04", ""},
      {"Hurricane Supplication Day", "2010-07-26", ""},
      {"Labor Day", "2010-09-06", ""},
      {"Columbus Day / PR Friendship Day", "2010-10-11", ""},
      {"Hurricane Thanksgiving Day", "2010-10-18", ""},
      {"Liberty Day", "2010-11-01", ""},
      {"Veterans Day", "2010-11-11", ""},
      {"Thanksgiving Day", "2010-11-25", ""},
      {"Christmas Day", "2010-12-25", ""},
      {"Second Day of Christmas", "2010-12-26", ""}}},
    {"Venezuela",
     83,
     2010,
     {{"New Year's day", "2010-01-01", ""},
      {"Epiphany", "2010-01-06", ""},
      {"Carnival(Monday & Tuesday)", "2010-02-15", ""},
      {"Saint Joseph's Day", "2010-03-22", ""},
      {"Holy Week", "2010-03-28", ""},
      {"Beginning of the Independence Movement", "2010-04-19", ""},
      {"Labor Day", "2010-04-30", ""},
      {"Battle of Carabobo", "2010-06-24", ""},
      {"Independence Day", "2010-07-05", ""},
      {"Birth of Simón Bolívar", "2010-07-24", ""},
      {"Flag Day", "2010-08-03", ""},
      {"Day of Indigenous Resistance", "2010-10-12", ""},
      {"All Saints' Day", "2010-11-01", ""},
      {"Feria of La Chinita(Nov. 17~19)", "2010-11-17", ""},
      {"Immaculate Conception", "2010-12-08", ""},
      {"Christmas Eve", "2010-12-24", ""},
      {"New Year's Eve", "2010-12-31", ""}}},
};

// Creates one test per element of kWholeYears; the lambda supplies a readable name for each
// instance.
INSTANTIATE_TEST_SUITE_P(Tables, AmericasWholeYear, testing::ValuesIn(kWholeYears),
                         [](const testing::TestParamInfo<CountryYear>& param) {
                             // googletest accepts only letters, digits and underscores in a
                             // parameter name and requires the names to be distinct. Spaces are
                             // therefore stripped and the year appended: "US Virgin Islands" with
                             // 2010 gives "USVirginIslands_2010". The names in the table contain
                             // only letters and spaces, and each name-and-year pair occurs once.
                             std::string name;
                             // Walks the C string up to its terminating NUL, copying every
                             // character except a space.
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 if (*p != ' ') {
                                     name += *p;
                                 }
                             }
                             return name + "_" + std::to_string(param.param.year);
                         });

// One row of one country in one year: its date, or "" when the row must be absent that year.
struct DatedRow {
    // One case of the per-row checks: the nation index and year select the list, and the title
    // selects the entries within it.
    int index;
    int year;
    const char* title;
    // Observed date only; the actual date of a moved holiday is not compared by expectDates. An
    // empty string means that no entry with this title may appear.
    const char* date;
};

// Checks each case against a freshly built list for its nation and year, comparing the observed
// dates of every entry that carries the case's title. Because all matches are collected rather
// than the first one alone, a title that appears twice fails against the single expected date.
void expectDates(const std::vector<DatedRow>& cases) {
    for (const auto& c : cases) {
        // All cases run inside one test, so the trace names the index, year and title of a failing
        // case. EXPECT_EQ lets the loop go on, so every failing case is reported, not only the
        // first.
        SCOPED_TRACE(testing::Message() << "index " << c.index << ", " << c.year << ", " << c.title);
        std::vector<std::string> dates;
        // Each case builds its own engine through listFor, so a case for one year cannot affect
        // the list of another.
        for (const auto& entry : listFor(c.index, c.year)) {
            // Matches on the exact title string, so an entry with another spelling or a renamed
            // title counts as absent for this one.
            if (entry.title == c.title) {
                dates.push_back(entry.date ? isoDate(*entry.date) : "(none)");
            }
        }
        // "" gives an empty expectation. For example, Jamaica (35) in 2010 must have no "National
        // Labor Day(day in lieu)" entry at all, while 2009 must have exactly one, on 2009-05-25.
        const std::vector<std::string> expected =
            std::string_view(c.date).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.date};
        EXPECT_EQ(dates, expected);
    }
}

// Rows whose table dates were wrong for the holidays they name.
TEST(AmericasTables, MendedRowsGiveTheHolidaysRealDates) {
    // Worked example of the Argentina rule. 12 October 2010 is a Tuesday, so it moves back to
    // Monday 11 October. In 2012 it is a Friday and moves forward to Monday 15 October. In 2013 it
    // is a Saturday, which the rule leaves on the 12th, as it does the Monday of 2009.
    expectDates({
        // Argentina: 12 October; Tuesday and Wednesday to the Monday before, Thursday and Friday to the
        // Monday after.
        {0, 2009, "Columbus Day", "2009-10-12"},
        {0, 2010, "Columbus Day", "2010-10-11"},
        {0, 2011, "Columbus Day", "2011-10-10"},
        {0, 2012, "Columbus Day", "2012-10-15"},
        {0, 2013, "Columbus Day", "2013-10-12"},
        {0, 2017, "Columbus Day", "2017-10-16"},
        // Dominican Republic: the same Monday rule for its four movable holidays.
        {15, 2008, "Catholic day of the Epiphany", "2008-01-06"},
        {15, 2009, "Catholic day of the Epiphany", "2009-01-05"},
        {15, 2010, "Catholic day of the Epiphany", "2010-01-04"},
        {15, 2011, "Catholic day of the Epiphany", "2011-01-10"},
        {15, 2011, "Duarte's Day", "2011-01-24"},
        {15, 2012, "Duarte's Day", "2012-01-30"},
        {15, 2013, "Duarte's Day", "2013-01-26"},
        {15, 2009, "Labour Day", "2009-05-04"},
        {15, 2012, "Labour Day", "2012-04-30"},
        {15, 2013, "Labour Day", "2013-04-29"},
        {15, 2014, "Labour Day", "2014-05-05"},
        {15, 2009, "Constitution Day", "2009-11-09"},
        {15, 2012, "Constitution Day", "2012-11-05"},
        {15, 2013, "Constitution Day", "2013-11-04"},
        {15, 2014, "Constitution Day", "2014-11-10"},
        {15, 2009, "Independence Day", "2009-02-27"},
        {15, 2015, "Independence Day", "2015-02-27"},
        {15, 2009, "Christmas Day", "2009-12-25"},
        {15, 2015, "Christmas Day", "2015-12-25"},
        // Nicaragua
        {53, 2012, "Immaculate Conception", "2012-12-08"},
        {53, 2013, "New Year's Eve", "2013-12-31"},
        // Panama: Los Santos keeps its weekend option.
        {56, 2011, "Martyrs' Day", "2011-01-09"},
        {56, 2012, "Los Santos Uprising Day", "2012-11-09"},
        {56, 2013, "Los Santos Uprising Day", "2013-11-11"},
        // Paraguay
        {57, 2014, "National Heroes' Day", "2014-03-01"},
        // Peru: fixed dates, whatever the weekday.
        {58, 2011, "Independence Day(July 28~29)", "2011-07-28"},
        {58, 2009, "Santa Rosa de Lima", "2009-08-30"},
        {58, 2011, "St. Peter and St. Paul", "2011-06-29"},
        {58, 2012, "Battle of Angamos", "2012-10-08"},
        // Jamaica
        {35, 2009, "National Heroes' Day", "2009-10-19"},
        {35, 2011, "National Heroes' Day", "2011-10-17"},
        {35, 2009, "National Labor Day(day in lieu)", "2009-05-25"},
        {35, 2010, "National Labor Day(day in lieu)", ""},
        {35, 2015, "National Labor Day(day in lieu)", ""},
        // US Virgin Islands
        {82, 2009, "Presidents' Day", "2009-02-16"},
        {82, 2011, "Presidents' Day", "2011-02-21"},
        {82, 2009, "Organic Act Day", "2009-06-15"},
        {82, 2011, "Organic Act Day", "2011-06-20"},
        {82, 2009, "Hurricane Supplication Day", "2009-07-27"},
        {82, 2011, "Hurricane Supplication Day", "2011-07-25"},
        {82, 2009, "Hurricane Thanksgiving Day", "2009-10-19"},
        {82, 2011, "Hurricane Thanksgiving Day", "2011-10-17"},
        {82, 2009, "Children's Carnival Day", "2009-04-24"},
        {82, 2009, "Grand Carnival Day", "2009-04-25"},
        {82, 2010, "Children's Carnival Day", ""},
        {82, 2011, "Grand Carnival Day", ""},
    });
}

// Dates of movable holidays in years other than the whole-year tables' 2010, checked through the
// same title-and-date helper.
TEST(AmericasTables, MovedDatesOfOtherYears) {
    // Examples: 1 January 2012 is a Sunday, so Mexico's (49) New Year's day is observed on Monday
    // 2 January. 6 January 2014 is already a Monday, so Colombia's (11) Epiphany stays there. 18
    // May 2009 and 23 May 2011 are the Mondays inside the 18 to 24 May window for Canada (7).
    expectDates({
        // Victoria Day: the Monday from 18 to 24 May.
        {7, 2009, "Victoria Day", "2009-05-18"},
        {7, 2011, "Victoria Day", "2011-05-23"},
        // Option 2: Sunday to Monday.
        {49, 2012, "New Year's day", "2012-01-02"},
        // Option 4 on a Monday stays.
        {11, 2014, "Epiphany", "2014-01-06"},
    });
}

// Law changes and observance rules: "DATE", "DATE (ACTUAL)" for a moved holiday, or "" when the row is
// absent that year; the years before a change keep the old rows.
TEST(AmericasTables, LawChangesTakeEffectInTheirYear) {
    // Each expected string is the observed date, followed by the actual date in parentheses when
    // the entry carries one. Example: 4 July 2021 is a Sunday, so the United States (81) row is
    // "2021-07-05 (2021-07-04)". In 2026 it is a Saturday and is observed on Friday 3 July. The
    // 2010 row, also on a Sunday, is expected as the bare date.
    const std::vector<DatedRow> cases = {
        {81, 2012, "Washington's Birthday", ""},
        {81, 2024, "Washington's Birthday", "2024-02-19"},
        {81, 2020, "Juneteenth", ""},
        {81, 2021, "Juneteenth", "2021-06-18 (2021-06-19)"},
        {81, 2027, "Juneteenth", "2027-06-18 (2027-06-19)"},
        {81, 2010, "Independence Day", "2010-07-04"},
        {81, 2021, "Independence Day", "2021-07-05 (2021-07-04)"},
        {81, 2026, "Independence Day", "2026-07-03 (2026-07-04)"},
        {81, 2022, "Christmas Day", "2022-12-26 (2022-12-25)"},
        {81, 2023, "New Year's day", "2023-01-02 (2023-01-01)"},
        // Mexico: the change of government only in the years it happens, 1 October from 2024.
        {49, 2018, "Change of Federal Government", "2018-12-01"},
        {49, 2019, "Change of Federal Government", ""},
        {49, 2024, "Change of Federal Government", "2024-10-01"},
        {49, 2025, "Change of Federal Government", ""},
        {49, 2030, "Change of Federal Government", "2030-10-01"},
        {49, 2025, "Consitution Day", "2025-02-03"},
        {49, 2027, "Christmas Day", "2027-12-25"},
        {80, 2027, "Christmas", "2027-12-25"},
        {49, 2024, "Benito Juárez's Birthday", "2024-03-18"},
        {49, 2026, "Revolution Day", "2026-11-16"},
        {58, 2023, "Battle of Junín", ""},
        {58, 2024, "Battle of Junín", "2024-08-06"},
        {58, 2021, "Battle of Ayacucho", ""},
        {58, 2022, "Battle of Ayacucho", "2022-12-09"},
        {58, 2024, "Independence Day (2nd day)", "2024-07-29"},
        // Colombia: Easter + 43, + 64 and + 71.
        {11, 2024, "Ascension of Jesus", "2024-05-13"},
        {11, 2024, "Corpus Christi", "2024-06-03"},
        {11, 2024, "Sacred Heart", "2024-06-10"},
        // Argentina: 20 November under the Monday rule.
        {0, 2024, "Day of National Sovereignty", "2024-11-18"},
        {0, 2025, "Day of National Sovereignty", "2025-11-24"},
        {0, 2024, "National Flag Day", "2024-06-20"},
        {5, 2023, "Black Awareness Day", ""},
        {5, 2024, "Black Awareness Day", "2024-11-20"},
        {9, 2024, "National Day of Indigenous Peoples", "2024-06-20"},
        {9, 2027, "Saint Peter and Saint Paul", "2027-06-28"},
        {9, 2017, "Saint Peter and Saint Paul", "2017-06-26"},
        {9, 2023, "Columbus Day", "2023-10-09"},
        {9, 2012, "Reformation Day", "2012-10-31"},
        {9, 2023, "Reformation Day", "2023-10-27"},
        {9, 2029, "National Day of Indigenous Peoples", "2029-06-20"},
        {0, 2023, "Bridge holiday", ""},
        {35, 2026, "National Labor Day", "2026-05-25 (2026-05-23)"},
        {35, 2027, "Boxing Day", "2027-12-27 (2027-12-26)"},
        {56, 2022, "National Mourning Day", "2022-12-20"},
        {56, 2021, "National Mourning Day", ""},
        {56, 2024, "Mothers' Day", "2024-12-09 (2024-12-08)"},
        {56, 2012, "New Year's day", "2012-01-02"},
        {57, 2012, "National Independence Day", "2012-05-15"},
        {57, 2024, "National Independence Day", "2024-05-14"},
        {57, 2024, "National Independence Day (2nd day)", "2024-05-15"},
        {58, 2023, "Peruvian Air Force Day", ""},
        {58, 2024, "Peruvian Air Force Day", "2024-07-23"},
        {62, 2012, "Birthday of Eugenio María de Hostos", "2012-01-11"},
        {62, 2024, "Birthday of Eugenio María de Hostos", "2024-01-08"},
        {62, 2016, "American Citizenship Day", ""},
        {62, 2017, "American Citizenship Day", "2017-03-02"},
        {62, 2027, "Juneteenth", "2027-06-18 (2027-06-19)"},
        {82, 2020, "Juneteenth", ""},
        {82, 2024, "Juneteenth", "2024-06-19"},
        {82, 2027, "Christmas Day", "2027-12-24 (2027-12-25)"},
        {83, 2012, "Christmas Day", ""},
        {83, 2024, "Christmas Day", "2024-12-25"},
    };
    // The same loop as expectDates, except that an entry's actual date is appended to its observed
    // one. A case therefore also fails when a holiday is moved with the wrong actual date, or is
    // given an actual date where none is expected.
    for (const auto& c : cases) {
        // The trace names the index, year and title, because all the cases share this one test.
        SCOPED_TRACE(testing::Message() << "index " << c.index << ", " << c.year << ", " << c.title);
        std::vector<std::string> dates;
        // A new list is built per case; cases for the same nation and year rebuild it each time.
        for (const auto& entry : listFor(c.index, c.year)) {
            if (entry.title == c.title) {
                const std::string date = entry.date ? isoDate(*entry.date) : "(none)";
                // Example: Panama's (56) Mothers' Day on Sunday 8 December 2024 gives "2024-12-09
                // (2024-12-08)". An entry without an actual date contributes the observed date
                // alone.
                dates.push_back(entry.actual ? date + " (" + isoDate(*entry.actual) + ")" : date);
            }
        }
        // "" means the title must be absent; for example, the United States has no "Juneteenth"
        // entry in 2020 but one in 2021.
        const std::vector<std::string> expected =
            std::string_view(c.date).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.date};
        EXPECT_EQ(dates, expected);
    }
}

} // namespace
} // namespace vantro
