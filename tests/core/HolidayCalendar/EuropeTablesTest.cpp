// The European country tables: one known year's whole list per country, and the corrected rows
// over several years.
#include "HolidayCalendar/NationalHolidays.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace vantro {
namespace {

// (date, title, actual date of an observed pair or "") so that sorting orders by date first.
struct Row {
    // The date the holiday is observed, as YYYY-MM-DD text. The format has fixed width and zero
    // padding, so comparing these strings gives calendar order: "2010-04-05" sorts before
    // "2010-12-25", as the days do.
    std::string date;
    // The title exactly as the catalogue spells it. It only matters for ordering when two rows
    // share a date, where it decides which one comes first.
    std::string title;
    // The day the holiday really falls on, used when it is observed on a different day; otherwise
    // it is empty. For example, the UK's 2010 Christmas is observed on 2010-12-27 with actual
    // 2010-12-25. An empty string sorts before any date, so a plain row comes before an observed
    // row with the same date and title.
    std::string actual;

    // Defaulted equality compares all three fields. A row with the right date and title but a
    // different actual date still makes WholeYear fail.
    friend bool operator==(const Row&, const Row&) = default;
    // std::tie builds tuples of references that compare field by field: date, then title, then
    // actual. So ("2010-04-04", "Easter") comes before ("2010-04-05", "Easter Monday") on the date
    // alone. listOf and WholeYear both sort with this order, so the two vectors line up whenever
    // they hold the same rows, whatever order the catalogue or the table used.
    friend bool operator<(const Row& a, const Row& b) {
        return std::tie(a.date, a.title, a.actual) < std::tie(b.date, b.title, b.actual);
    }
    // Lets gtest print rows when EXPECT_EQ on two vectors fails, so a failure shows readable
    // entries instead of bytes. The UK observed pair prints as "2010-12-27 Christmas Day
    // (2010-12-25)".
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        out << row.date << ' ' << row.title;
        // Plain rows print with no brackets, so "2010-01-01 New Year's day" carries no empty "()"
        // after it.
        if (!row.actual.empty()) {
            out << " (" << row.actual << ')';
        }
        return out;
    }
};

// Fetches one catalogue entry's holidays for one year, turns each entry into a Row and returns the
// rows sorted, so the result can be compared whole. Both parameterized suites read the catalogue
// only through this function, so its checks run in every case of either suite.
std::vector<Row> listOf(int index, int year) {
    // Starts empty and is returned empty when the catalogue gives no list, so callers always get a
    // vector to compare.
    std::vector<Row> rows;
    // The list comes back as an optional. An empty optional means holidaysForNation produced
    // nothing for this index and year.
    const std::optional<HolidayList> list = NationalHolidays::holidaysForNation(index, year);
    // ADD_FAILURE is non-fatal: it marks the current test as failed, and the caller still gets an
    // empty vector and carries on. In datesTitled this means a case that expects {} for that year
    // still fails here instead of passing on an empty result.
    if (!list) {
        ADD_FAILURE() << "no list for catalogue index " << index;
        return rows;
    }
    // Entries are bound by const reference. The order they come in does not matter, because the
    // sort below decides the final order.
    for (const HolidayEntry& entry : *list) {
        // Every entry in a list must carry a date. A dateless one is reported with its title as a
        // non-fatal failure, and its row is still added below so the vector comparison shows it
        // too.
        EXPECT_TRUE(entry.date.has_value()) << entry.title;
        // isoDate has to render the YYYY-MM-DD text that the tables use, or no row would ever
        // match. A missing date becomes "", which sorts before every real date, so such a row
        // lands at the front of the vector. A missing actual also becomes "", which is the same as
        // a plain row.
        rows.push_back({entry.date ? isoDate(*entry.date) : "", entry.title,
                        entry.actual ? isoDate(*entry.actual) : ""});
    }
    // Entries on one date have no defined order.
    std::sort(rows.begin(), rows.end());
    // Duplicates are kept rather than merged. An entry listed twice makes the vector one row
    // longer than the table and fails the comparison.
    return rows;
}

// Builds each instantiated case's name from the parameter's name field, for example
// Europe/EuropeTables.WholeYear/Austria. gtest requires these names to be unique within a suite
// and made only of letters, digits and underscores. That is why the names here are single words
// such as CzechRepublic or FranceMothersDay.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& param) {
    // Works for any parameter type that has a name member. CountryYear and RowAcrossYears both do,
    // which lets one template serve both suites.
    return param.param.name;
}

// One WholeYear case: the full list the catalogue should produce for one country in one year.
struct CountryYear {
    // Used as the test name through caseName and as the first word printed for the parameter.
    const char* name;
    // The catalogue index passed to NationalHolidays::holidaysForNation. It must match the country
    // named, because nothing here checks that the name and the index belong together.
    int index;
    // A single year. A country is checked at one year here, and rules that move between years are
    // covered by kRowsAcrossYears.
    int year;
    // WholeYear sorts a copy before comparing, so a row placed out of order does not by itself
    // fail the case.
    std::vector<Row> expected; // in date order; same-date entries by title
};

// Gives gtest a readable form of the parameter, such as "France 2012", to print with failures
// instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const CountryYear& c) {
    return out << c.name << ' ' << c.year;
}

// An empty fixture. It only fixes the parameter type, so that TEST_P bodies can read a CountryYear
// through GetParam.
class EuropeTables : public testing::TestWithParam<CountryYear> {};

// Compares the catalogue's whole list for one country and year against the table. A holiday that
// is missing, extra, on the wrong date, renamed, or given a different actual date fails the case.
TEST_P(EuropeTables, WholeYear) {
    const CountryYear& c = GetParam();
    // GetParam returns a const reference into kCountries, so the expected rows are copied before
    // sorting rather than sorted in place.
    std::vector<Row> expected = c.expected;
    // Sorting with the same Row order that listOf uses makes the comparison independent of how the
    // table lays out rows that share a date.
    std::sort(expected.begin(), expected.end());
    // EXPECT_EQ on two vectors checks their sizes and every element in turn. When it fails, gtest
    // prints both vectors through the Row printer, so the differing entries can be read directly.
    EXPECT_EQ(listOf(c.index, c.year), expected);
}

// clang-format off
const CountryYear kCountries[] = {
    {"Austria", 2, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-03-19", "Saint Joseph", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "National Holiday Labour Day", ""},
        {"2010-05-04", "Saint Florian", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-06-03", "Corpus Christi", ""},
        {"2010-08-15", "Assumption of Mary", ""},
        {"2010-09-24", "Rupert of Salzburg", ""},
        {"2010-10-10", "Carinthian Plebiscite", ""},
        {"2010-10-26", "National Day (Declaration of Neutrality)", ""},
        {"2010-11-01", "All Saints", ""},
        {"2010-11-11", "Martin of Tours", ""},
        {"2010-11-15", "Leopold III, Margrave of Austria", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
        {"2010-12-31", "New Year's Eve", ""},
    }},
    {"Belgium", 3, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Pentecost", ""},
        {"2010-05-24", "Pentecost Monday", ""},
        {"2010-07-21", "National Holiday", ""},
        {"2010-08-15", "Assumption of Mary", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-11-11", "Armistice Day", ""},
        {"2010-12-25", "Christmas Day", ""},
    }},
    {"Croatia", 12, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labor Day", ""},
        {"2010-06-03", "Corpus Christi", ""},
        {"2010-06-22", "Anti-fascist struggle day", ""},
        {"2010-06-25", "Statehood Day", ""},
        {"2010-08-05", "Victory and Homeland Thanksgiving Day", ""},
        {"2010-08-15", "Assumption of Mary", ""},
        {"2010-10-08", "Independence Day", ""},
        {"2010-11-01", "All Saints' Day", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"CzechRepublic", 13, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-08", "Liberation Day", ""},
        {"2010-07-05", "Saints Cyril and Methodius Day", ""},
        {"2010-07-06", "Jan Hus Day", ""},
        {"2010-09-28", "St. Wenceslas Day", ""},
        {"2010-10-28", "Independent Czechoslovak State Day", ""},
        {"2010-11-17", "Struggle for Freedom and Democracy Day", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"Denmark", 14, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-03-28", "Palm Sunday", ""},
        {"2010-04-01", "Maundy Thursday", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-04-30", "General Prayer Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Whit Sunday", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-06-05", "Constitution Day", ""},
        {"2010-12-24", "Christmas Eve's Day", ""},
        {"2010-12-25", "First Day of Christmas", ""},
        {"2010-12-26", "Second Day of Christmas", ""},
    }},
    {"Estonia", 20, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-02-23", "Afternoon before Independence Day", ""},
        {"2010-02-24", "Independence Day", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-05-01", "Spring Day", ""},
        {"2010-05-23", "Whit Sunday(Pentecost)", ""},
        {"2010-06-22", "Afternoon before Victory Day", ""},
        {"2010-06-23", "Victory Day", ""},
        {"2010-06-24", "Midsummer/Saint John's Day", ""},
        {"2010-12-23", "Afternoon before Christmas Eve", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "Second Day of Christmas", ""},
        {"2010-12-31", "Afternoon before New Year's Day", ""},
    }},
    {"Finland", 21, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "May Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Pentecost", ""},
        {"2010-06-26", "Midsummer's Day", ""},
        {"2010-11-06", "All Saints' Day", ""},
        {"2010-12-06", "Independence Day", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    // 2012: the last Sunday of May is Pentecost, so Mother's Day moves to June.
    {"France", 22, 2012, {
        {"2012-01-01", "New Year's day", ""},
        {"2012-02-14", "Valentine's Day", ""},
        {"2012-03-04", "Grand Mother's Day", ""},
        {"2012-04-08", "Easter Day", ""},
        {"2012-04-09", "Easter Monday", ""},
        {"2012-05-01", "Labour Day", ""},
        {"2012-05-08", "V-E Day", ""},
        {"2012-05-17", "Ascension Day", ""},
        {"2012-05-27", "Pentecost", ""},
        {"2012-05-28", "Whit Monday", ""},
        {"2012-06-03", "Mother's Day", ""},
        {"2012-06-17", "Father's Day", ""},
        {"2012-07-14", "Bastille Day", ""},
        {"2012-08-15", "Assumption of Mary", ""},
        {"2012-10-07", "Grand Father's Day", ""},
        {"2012-11-01", "All Saints Day", ""},
        {"2012-11-11", "Armistice Day", ""},
        {"2012-12-25", "Christmas Day", ""},
    }},
    {"Germany", 23, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-06-03", "Corpus Christi", ""},
        {"2010-08-08", "Peace Festival", ""},
        {"2010-08-15", "Assumption Day", ""},
        {"2010-10-03", "German Unity Day", ""},
        {"2010-10-31", "Reformation Day", ""},
        {"2010-11-01", "All Saints' Day", ""},
        {"2010-11-17", "Repentance Day", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    // 2012: Orthodox Easter (15 April) a week after the western one.
    {"Greece", 24, 2012, {
        {"2012-01-01", "New Year's day", ""},
        {"2012-01-06", "Theophany", ""},
        {"2012-01-30", "The Three Holy Hierarchs(School only)", ""},
        {"2012-02-27", "Clean Monday", ""},
        {"2012-03-25", "25th of March", ""},
        {"2012-04-13", "Great and Holy Friday", ""},
        {"2012-04-15", "Pascha", ""},
        {"2012-04-16", "Bright Monday", ""},
        {"2012-05-01", "Labor Day", ""},
        {"2012-06-04", "Holy Sprit Monday", ""},
        {"2012-08-15", "The Dormition of the Holy Virgin", ""},
        {"2012-10-28", "The \"Ochi day\"", ""},
        {"2012-11-17", "Polytechneio(School only)", ""},
        {"2012-12-25", "Christmas Day", ""},
        {"2012-12-26", "Synaxis of the Mother of God", ""},
    }},
    {"Hungary", 30, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-03-15", "National Day(1848 Revolution)", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-23", "Pentecost Sunday", ""},
        {"2010-05-24", "Pentecost Monday", ""},
        {"2010-08-20", "Saint Stephen Day", ""},
        {"2010-10-23", "National Day(1956 Revolution)", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-12-25", "Christmas", ""},
        {"2010-12-26", "Second Day of Christmas", ""},
    }},
    {"Ireland", 32, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-03-17", "St Patrick's Day", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-03", "Labor Day", ""},
        {"2010-06-07", "June Holiday", ""},
        {"2010-08-02", "August Holiday", ""},
        {"2010-10-25", "October Holiday", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"Italy", 33, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-04-25", "Anniversary of Liberation", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-06-02", "Republic Day", ""},
        {"2010-08-15", "Assumption Day", ""},
        {"2010-11-01", "All Saints", ""},
        {"2010-11-02", "Day of Dead", ""},
        {"2010-11-04", "Victory Day", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"Latvia", 40, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-04", "Declaration of Independence", ""},
        {"2010-06-23", "Midsummer Eve", ""},
        {"2010-06-24", "Midsummer", ""},
        {"2010-11-18", "Proclamation of the Republic of Latvia", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "2. Christmas Day", ""},
        {"2010-12-31", "New Year's Eve", ""},
    }},
    {"Liechtenstein", 41, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-02", "Saint Berchtolds' Day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-02-02", "Candlemas", ""},
        {"2010-02-16", "Shrove Tuesday", ""},
        {"2010-03-19", "Saint Joseph's Day", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Whit Sunday(Pentecost)", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-06-03", "Corpus Christi Day", ""},
        {"2010-08-15", "National Day", ""},
        {"2010-09-08", "Mary's Birthday (Nativity of Our Lady)", ""},
        {"2010-11-01", "All Saints", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
        {"2010-12-31", "New Year's Eve", ""},
    }},
    {"Lithuania", 42, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-02-16", "Day of Re-establishment of the State of Lithuania(1918)", ""},
        {"2010-03-11", "Day of Restitution of Independence of Lithuania", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-05-01", "Labor Day", ""},
        {"2010-05-02", "Mother's Day", ""},
        {"2010-06-06", "Father's Day", ""},
        {"2010-06-24", "St. John's Day/Day of Dew", ""},
        {"2010-07-06", "Statehood Day", ""},
        {"2010-08-15", "Assumption", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-12-25", "Christmas Day(25~26)", ""},
    }},
    {"Luxembourg", 43, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-02-15", "Carnival (jour férié d'usqge)", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "May Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Whit Sunday (Pentecost)", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-06-23", "Grand Duke's Birthday (National Day)", ""},
        {"2010-07-23", "Luxembourg City Kermesse (jour férié d'usqge)", ""},
        {"2010-08-15", "Assumption of Mary", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "Saint-Ètienne", ""},
    }},
    {"Malta", 47, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-02", "Bank Holiday", ""},
        {"2010-02-10", "Feast of St. Paul's Shipwreck", ""},
        {"2010-03-19", "Feast of St. Joseph", ""},
        {"2010-03-31", "Freedom Day (Jum il-Helsien)", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-05-01", "Workers' Day (Jum il-Haddiem)", ""},
        {"2010-06-07", "Sette Giugno", ""},
        {"2010-06-29", "Feast of St. Peter and St. Paul (L-Imnarja)", ""},
        {"2010-08-15", "Feast of Assumption", ""},
        {"2010-09-08", "Feast of Our Lady of Victories (Jum il-Vittorja)", ""},
        {"2010-09-21", "Independence Day (Jum I-Indipendenza)", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-13", "Republic Day (Jum ir-Repubblika)", ""},
        {"2010-12-25", "Christmas Day", ""},
    }},
    // 2009: the four extra January days; Orthodox Easter (19 April) a week after the western one.
    {"Moldova", 50, 2009, {
        {"2009-01-01", "New Year's day", ""},
        {"2009-01-02", "Public Holiday", ""},
        {"2009-01-05", "Public Holiday", ""},
        {"2009-01-06", "Public Holiday", ""},
        {"2009-01-07", "Orthodox Christmas (Craciunul)", ""},
        {"2009-01-08", "Orthodox Christmas Holiday", ""},
        {"2009-01-09", "Public Holiday", ""},
        {"2009-03-08", "Intl' Women's Day", ""},
        {"2009-04-19", "Orthodox Easter(Paste)", ""},
        {"2009-04-20", "Orthodox Easter Monday(Doua zi de Paste)", ""},
        {"2009-04-27", "Memory/Parents' Day(Pastele Blanjinilor)", ""},
        {"2009-05-01", "Intl' Solidarity Day of Workers", ""},
        {"2009-05-09", "Victory Day(Ziua Victoriei)", ""},
        {"2009-08-27", "Independence Day(Ziua Republicii)", ""},
        {"2009-08-31", "National Language Day(Limba Noastra)", ""},
        {"2009-10-14", "Chisinau Day (Hramul Chisinaului)", ""},
    }},
    {"Netherlands", 51, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter and Easter Monday", ""},
        {"2010-04-30", "Queen's Day", ""},
        {"2010-05-04", "Remembrance of the dead", ""},
        {"2010-05-05", "Liberation Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Pentecost", ""},
        {"2010-12-05", "Saint Nicholas' Eve", ""},
        {"2010-12-25", "Christmas Day(25~26)", ""},
    }},
    {"Norway", 55, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-03-28", "Palm Sunday", ""},
        {"2010-04-01", "Maundy Thursday", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "Labour Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-17", "Constitution Day", ""},
        {"2010-05-23", "Pentecost", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"Poland", 60, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "State Holiday", ""},
        {"2010-05-03", "National 3rd of May Holiday", ""},
        {"2010-05-23", "Pentecost Sunday", ""},
        {"2010-06-03", "Corpus Christi", ""},
        {"2010-08-15", "Assumption of the Blessed Virgin Mary", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-11-11", "Independence Day", ""},
        {"2010-12-25", "1st day of Christmas", ""},
        {"2010-12-26", "2nd day of Christmas", ""},
    }},
    {"Portugal", 61, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-02-16", "Carnival", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter", ""},
        {"2010-04-25", "Freedom Day", ""},
        {"2010-05-01", "Labor Day", ""},
        {"2010-06-03", "Corpus Christi (feast)", ""},
        {"2010-06-10", "Portugal Day", ""},
        {"2010-08-15", "Assumption", ""},
        {"2010-10-05", "Republic Day", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-12-01", "Restoration of Independence", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-25", "Christmas Day", ""},
    }},
    // 2012: Orthodox Easter (15 April) a week after the western one.
    {"Romania", 66, 2012, {
        {"2012-01-01", "New Year's day(Jan 1~2)", ""},
        {"2012-01-24", "Unification Day", ""},
        {"2012-02-24", "Dragobetele", ""},
        {"2012-03-01", "Spring festival", ""},
        {"2012-03-08", "Women's Day", ""},
        {"2012-04-15", "Easter(Orthodox)", ""},
        {"2012-05-01", "Labor Day", ""},
        {"2012-05-24", "Heroes' Day(Ascension)", ""},
        {"2012-06-01", "Children's Day", ""},
        {"2012-06-03", "Pentecost", ""},
        {"2012-06-04", "Whit Monday", ""},
        {"2012-06-26", "Flag Day", ""},
        {"2012-07-29", "National Anthem Day", ""},
        {"2012-08-15", "Dormition of the Theotokos", ""},
        {"2012-11-30", "Saint Andrew's Day", ""},
        {"2012-12-01", "Great Union Day", ""},
        {"2012-12-08", "Constitution Day", ""},
        {"2012-12-25", "Christmas(Dec 25~26)", ""},
    }},
    {"Russia", 67, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-07", "Orthodox Christmas", ""},
        {"2010-02-23", "Defender of the Fatherland Day", ""},
        {"2010-03-08", "International Women's Day", ""},
        {"2010-05-01", "Spring and Labor Day", ""},
        {"2010-05-09", "Victory Day", ""},
        {"2010-06-12", "Russia Day", ""},
        {"2010-11-04", "Unity Day", ""},
    }},
    {"Slovakia", 71, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "May Day/Labour Day", ""},
        {"2010-05-08", "Day of Victory over fascism", ""},
        {"2010-07-05", "St. Cyril and Methodius Day", ""},
        {"2010-08-29", "Slovak National Uprising anniversary", ""},
        {"2010-09-01", "Day of the Constitution of the Slovak Republic", ""},
        {"2010-09-15", "Day of Our Lady of Sorrows, patron saint of Slovakia", ""},
        {"2010-11-01", "All Saints' Day", ""},
        {"2010-11-17", "Struggle for Freedom and Democracy Day", ""},
        {"2010-12-24", "Christmas Eve", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"Spain", 73, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-03-19", "Father's Day", ""},
        {"2010-04-01", "Holy Thursday", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-04-23", "St. George's Day / Castile and León Day", ""},
        {"2010-05-01", "Labor Day", ""},
        {"2010-06-24", "St. John's Day", ""},
        {"2010-07-25", "St. James Day", ""},
        {"2010-08-15", "Assumption of Mary", ""},
        {"2010-09-08", "Covadonga and Guadalupe Day", ""},
        {"2010-10-12", "Hispanic Day(Columbus Day)", ""},
        {"2010-11-01", "All Saints Day", ""},
        {"2010-12-06", "Constitution Day", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"Sweden", 74, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-04", "Easter Sunday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "International Workers' Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-23", "Whit Sunday", ""},
        {"2010-06-06", "National Day of Sweden", ""},
        {"2010-06-26", "Midsummer's Day", ""},
        {"2010-11-06", "All Saints' Day", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "Boxing Day", ""},
    }},
    {"Switzerland", 75, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-02", "Saint Berchtold Day", ""},
        {"2010-01-06", "Epiphany", ""},
        {"2010-03-19", "Saint Joseph's Day", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-05", "Easter Monday", ""},
        {"2010-05-01", "May Day", ""},
        {"2010-05-13", "Ascension Day", ""},
        {"2010-05-24", "Whit Monday", ""},
        {"2010-06-03", "Corpus Christi", ""},
        {"2010-06-29", "St. Peter and St. Paul", ""},
        {"2010-08-01", "Swiss National Day", ""},
        {"2010-08-15", "Assumption of Mary", ""},
        {"2010-09-19", "Swiss federal fast", ""},
        {"2010-09-20", "Swiss federal fast", ""},
        {"2010-11-01", "All Saints", ""},
        {"2010-12-08", "Immaculate Conception", ""},
        {"2010-12-25", "Christmas Day", ""},
        {"2010-12-26", "St. Stephen's Day", ""},
    }},
    {"UnitedKingdom", 79, 2010, {
        {"2010-01-01", "New Year's day", ""},
        {"2010-01-04", "Second of January(Scotland)", "2010-01-02"},
        {"2010-03-01", "Saint David's Day(Wales)", ""},
        {"2010-03-14", "Mothering Sunday", ""},
        {"2010-03-17", "St Patrick's Day(Northern Ireland)", ""},
        {"2010-04-02", "Good Friday", ""},
        {"2010-04-05", "Easter Monday(England/Wales)", ""},
        {"2010-04-23", "St George's Day(England)", ""},
        {"2010-05-03", "Early May Bank Holiday", ""},
        {"2010-05-31", "Spring Bank Holiday", ""},
        {"2010-06-20", "Father's Day", ""},
        {"2010-07-12", "Battle of the Boyne(Northern Ireland)", ""},
        {"2010-08-30", "Summer Bank Holiday", ""},
        {"2010-11-30", "St Andrew's day(Scotland)", ""},
        {"2010-12-27", "Christmas Day", "2010-12-25"},
        {"2010-12-28", "Boxing Day", "2010-12-26"},
    }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Europe, EuropeTables, testing::ValuesIn(kCountries), caseName<CountryYear>);

// The dates (with an observed pair's actual date in brackets) of every entry of one title.
std::vector<std::string> datesTitled(int index, int year, const std::string& title) {
    // Filters one year's list down to a single title and formats each match as one string. The
    // result is in date order because listOf has already sorted the rows.
    std::vector<std::string> dates;
    // listOf's own checks run here too. A dateless entry anywhere in that year fails the case,
    // even when its title is not the one being asked for.
    for (const Row& row : listOf(index, year)) {
        // An exact, case-sensitive match. A renamed holiday gives an empty vector, the same result
        // as a holiday that is absent that year, so {} in a table covers both.
        if (row.title == title) {
            // An observed pair becomes "observed (actual)": date 2010-12-28 with actual 2010-12-26
            // gives "2010-12-28 (2010-12-26)". A plain row gives its date alone, so a moved
            // holiday and an unmoved one never produce the same text.
            dates.push_back(row.actual.empty() ? row.date : row.date + " (" + row.actual + ")");
        }
    }
    // Several entries with one title come back together. The Swiss federal fast gives two dates in
    // 2008, "2008-09-21" then "2008-09-22", in that order because of the earlier sort.
    return dates;
}

// The dates one title should have in one year, in the form datesTitled produces.
struct YearDates {
    // This year is fetched on its own, so the result for one listed year never depends on another
    // year in the same case.
    int year;
    // The dates must be listed in date order, since they are compared as an ordered vector and are
    // not sorted first.
    std::vector<std::string> dates; // empty: no entry that year
};

// One DatesOverSeveralYears case: a single title from one catalogue entry, checked in each listed
// year.
struct RowAcrossYears {
    // Serves as the test name through caseName and is the only text printed for the parameter.
    const char* name;
    // The catalogue index, as in CountryYear. One index can appear in several cases; 79 is used
    // for three separate UnitedKingdom titles.
    int index;
    // Must equal the catalogue's title exactly, because datesTitled compares whole strings. A near
    // miss reads as the holiday being absent.
    const char* title;
    // Each year is checked separately, so one case can show a holiday appearing, moving or
    // disappearing. For example, Queen's Day is "2013-04-30" in 2013 and {} in 2014.
    std::vector<YearDates> years;
};

// Prints only the case name. The test body labels each failing year with the title and year
// itself.
std::ostream& operator<<(std::ostream& out, const RowAcrossYears& c) {
    return out << c.name;
}

// An empty fixture that only binds RowAcrossYears as the parameter type for TEST_P.
class EuropeRowsAcrossYears : public testing::TestWithParam<RowAcrossYears> {};

// Checks every listed year of one title. Each year builds a fresh list through listOf, so
// catalogue state is never carried from one year to the next within the test.
TEST_P(EuropeRowsAcrossYears, DatesOverSeveralYears) {
    const RowAcrossYears& c = GetParam();
    // EXPECT_EQ is non-fatal, so a wrong year does not stop the loop, and every failing year of
    // the case is reported in one run.
    for (const YearDates& y : c.years) {
        // The streamed title and year label the failure, for example "Boxing Day 2011". The case
        // name alone does not say which year broke, and the printed vectors show only dates.
        EXPECT_EQ(datesTitled(c.index, y.year, c.title), y.dates) << c.title << ' ' << y.year;
    }
}

// clang-format off
// The rules written as hooks, and every row whose date was corrected to the holiday's real one.
const RowAcrossYears kRowsAcrossYears[] = {
    // The Saturday from 20 to 26 June; from 31 October to 6 November (both a Saturday in 2009).
    {"FinlandMidsummersDay", 21, "Midsummer's Day", {
        {2009, {"2009-06-20"}}, {2010, {"2010-06-26"}}, {2011, {"2011-06-25"}},
    }},
    {"SwedenAllSaintsDay", 74, "All Saints' Day", {
        {2009, {"2009-10-31"}}, {2010, {"2010-11-06"}}, {2012, {"2012-11-03"}},
    }},
    // The last Sunday of May unless it is Pentecost (2012), then the first Sunday of June.
    {"FranceMothersDay", 22, "Mother's Day", {
        {2011, {"2011-05-29"}}, {2012, {"2012-06-03"}}, {2013, {"2013-05-26"}},
    }},
    // The Wednesday before 23 November.
    {"GermanyRepentanceDay", 23, "Repentance Day", {
        {2008, {"2008-11-19"}}, {2009, {"2009-11-18"}}, {2011, {"2011-11-16"}},
        {2012, {"2012-11-21"}}, {2017, {"2017-11-22"}},
    }},
    // Western Easter + 50, also past the years of the Orthodox table.
    {"SwitzerlandWhitMonday", 75, "Whit Monday", {
        {2008, {"2008-05-12"}}, {2012, {"2012-05-28"}}, {2013, {"2013-05-20"}}, {2022, {"2022-06-06"}},
    }},
    // The third Sunday of September and the Monday after it (1 September a Monday in 2008 and 2014).
    {"SwitzerlandFederalFast", 75, "Swiss federal fast", {
        {2008, {"2008-09-21", "2008-09-22"}}, {2012, {"2012-09-16", "2012-09-17"}},
        {2014, {"2014-09-21", "2014-09-22"}},
    }},
    // Easter - 47.
    {"LiechtensteinShroveTuesday", 41, "Shrove Tuesday", {
        {2008, {"2008-02-05"}}, {2011, {"2011-03-08"}}, {2015, {"2015-02-17"}},
    }},
    {"MaltaFreedomDay", 47, "Freedom Day (Jum il-Helsien)", {
        {2008, {"2008-03-31"}}, {2013, {"2013-03-31"}},
    }},
    // Orthodox Easter + 8, past the Orthodox table too.
    {"MoldovaMemoryDay", 50, "Memory/Parents' Day(Pastele Blanjinilor)", {
        {2010, {"2010-04-12"}}, {2011, {"2011-05-02"}}, {2013, {"2013-05-13"}}, {2022, {"2022-05-02"}},
        {2026, {"2026-04-20"}},
    }},
    {"MoldovaChisinauDay", 50, "Chisinau Day (Hramul Chisinaului)", {
        {2010, {"2010-10-14"}}, {2022, {"2022-10-14"}},
    }},
    {"RomaniaNationalAnthemDay", 66, "National Anthem Day", {
        {2009, {"2009-07-29"}}, {2014, {"2014-07-29"}},
    }},
    {"SpainCovadongaAndGuadalupe", 73, "Covadonga and Guadalupe Day", {
        {2009, {"2009-09-08"}}, {2014, {"2014-09-08"}},
    }},
    // Saturday to Monday, Sunday to Tuesday.
    {"UnitedKingdomChristmasDay", 79, "Christmas Day", {
        {2009, {"2009-12-25"}}, {2010, {"2010-12-27 (2010-12-25)"}}, {2011, {"2011-12-27 (2011-12-25)"}},
    }},
    {"UnitedKingdomBoxingDay", 79, "Boxing Day", {
        {2009, {"2009-12-28 (2009-12-26)"}}, {2010, {"2010-12-28 (2010-12-26)"}}, {2011, {"2011-12-26"}},
    }},
    // Past the weekend and past New Year's day's substitute Monday.
    {"UnitedKingdomSecondOfJanuary", 79, "Second of January(Scotland)", {
        {2009, {"2009-01-02"}}, {2010, {"2010-01-04 (2010-01-02)"}}, {2011, {"2011-01-04 (2011-01-02)"}},
        {2012, {"2012-01-03 (2012-01-02)"}}, {2013, {"2013-01-02"}},
    }},
    // Law changes: the years before keep the old rows, the years from the change follow the new law.
    {"NetherlandsQueensDay", 51, "Queen's Day", {
        {2013, {"2013-04-30"}}, {2014, {}},
    }},
    // 27 April; on a Sunday the Saturday before.
    {"NetherlandsKingsDay", 51, "King's Day", {
        {2013, {}}, {2014, {"2014-04-26 (2014-04-27)"}}, {2024, {"2024-04-27"}},
        {2025, {"2025-04-26 (2025-04-27)"}},
    }},
    {"AustriaGoodFriday", 2, "Good Friday", {
        {2018, {"2018-03-30"}}, {2019, {}},
    }},
    {"DenmarkGeneralPrayerDay", 14, "General Prayer Day", {
        {2023, {"2023-05-05"}}, {2024, {}},
    }},
    {"CroatiaStatehoodDay", 12, "Statehood Day", {
        {2019, {"2019-06-25"}}, {2020, {"2020-05-30"}}, {2026, {"2026-05-30"}},
    }},
    {"CroatiaIndependenceDay", 12, "Independence Day", {
        {2019, {"2019-10-08"}}, {2020, {}},
    }},
    {"CroatiaRemembranceDay", 12, "Remembrance Day for the Victims of the Homeland War", {
        {2019, {}}, {2020, {"2020-11-18"}},
    }},
    {"CzechGoodFriday", 13, "Good Friday", {
        {2015, {}}, {2016, {"2016-03-25"}}, {2024, {"2024-03-29"}},
    }},
    {"HungaryGoodFriday", 30, "Good Friday", {
        {2016, {}}, {2017, {"2017-04-14"}}, {2025, {"2025-04-18"}},
    }},
    // Orthodox Easter - 2.
    {"RomaniaGoodFriday", 66, "Good Friday(Orthodox)", {
        {2017, {}}, {2018, {"2018-04-06"}}, {2024, {"2024-05-03"}},
    }},
    {"RomaniaEpiphany", 66, "Epiphany", {
        {2023, {}}, {2024, {"2024-01-06"}},
    }},
    {"RomaniaSaintAndrewsDay", 66, "Saint Andrew's Day", {
        {2011, {}}, {2012, {"2012-11-30"}},
    }},
    // Labour Code, Article 112: a holiday on a day off moves to the next working day, from 2013.
    {"RussiaWomensDay", 67, "International Women's Day", {
        {2009, {"2009-03-08"}}, {2026, {"2026-03-09 (2026-03-08)"}},
    }},
    {"LatviaRestorationOfIndependence", 40, "Declaration of Independence", {
        {2024, {"2024-05-06 (2024-05-04)"}}, {2026, {"2026-05-04"}},
    }},
    {"GreeceLabourDay", 24, "Labor Day", {
        {2023, {"2023-05-01"}}, {2024, {"2024-05-07 (2024-05-01)"}}, {2025, {"2025-05-01"}},
    }},
    {"RussiaNewYearHolidays", 67, "New Year Holidays (8th day)", {
        {2012, {}}, {2013, {"2013-01-08"}}, {2026, {"2026-01-08"}},
    }},
    // The first Monday of February, or 1 February when it is a Friday.
    {"IrelandSaintBrigidsDay", 32, "Saint Brigid's Day", {
        {2022, {}}, {2023, {"2023-02-06"}}, {2024, {"2024-02-05"}}, {2030, {"2030-02-01"}},
    }},
    {"PolandEpiphany", 60, "Epiphany", {
        {2010, {}}, {2011, {"2011-01-06"}},
    }},
    {"PolandChristmasEve", 60, "Christmas Eve", {
        {2024, {}}, {2025, {"2025-12-24"}},
    }},
    {"ItalySaintFrancis", 33, "Saint Francis of Assisi", {
        {2025, {}}, {2026, {"2026-10-04"}},
    }},
    {"LuxembourgEuropeDay", 43, "Europe Day", {
        {2018, {}}, {2019, {"2019-05-09"}},
    }},
    {"LithuaniaAllSoulsDay", 42, "All Souls' Day", {
        {2019, {}}, {2020, {"2020-11-02"}},
    }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Europe, EuropeRowsAcrossYears, testing::ValuesIn(kRowsAcrossYears),
                         caseName<RowAcrossYears>);

} // namespace
} // namespace vantro
