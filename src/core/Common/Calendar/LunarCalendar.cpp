#include "LunarCalendar.hpp"

#include <chrono>

namespace vantro {

namespace detail {

// One row for each lunar year from 1899 to 2043, one code for each month 1 to 12:
//   1: 29 days          3: 29 days, then a leap month of 29 days    5: 30 days, then a leap month of 29 days
//   2: 30 days          4: 29 days, then a leap month of 30 days    6: 30 days, then a leap month of 30 days
// clang-format off
constexpr std::array<std::array<std::int32_t, 12>, 145> lunarMonthTable = {{
    {2, 1, 2,  1, 2, 1,  2, 2, 1,  2, 1, 2}, // 1899
    {1, 2, 1,  1, 2, 1,  2, 5, 2,  2, 1, 2}, // 1900
    {1, 2, 1,  1, 2, 1,  2, 1, 2,  2, 2, 1}, // 1901
    {2, 1, 2,  1, 1, 2,  1, 2, 1,  2, 2, 2}, // 1902
    {1, 2, 1,  2, 3, 2,  1, 1, 2,  2, 1, 2}, // 1903
    {2, 2, 1,  2, 1, 1,  2, 1, 1,  2, 2, 1}, // 1904
    {2, 2, 1,  2, 2, 1,  1, 2, 1,  2, 1, 2}, // 1905
    {1, 2, 2,  4, 1, 2,  1, 2, 1,  2, 1, 2}, // 1906
    {1, 2, 1,  2, 1, 2,  2, 1, 2,  1, 2, 1}, // 1907
    {2, 1, 1,  2, 2, 1,  2, 1, 2,  2, 1, 2}, // 1908
    {1, 5, 1,  2, 1, 2,  1, 2, 2,  2, 1, 2}, // 1909
    {1, 2, 1,  1, 2, 1,  2, 1, 2,  2, 2, 1}, // 1910
    {2, 1, 2,  1, 1, 5,  1, 2, 2,  1, 2, 2}, // 1911
    {2, 1, 2,  1, 1, 2,  1, 1, 2,  2, 1, 2}, // 1912
    {2, 2, 1,  2, 1, 1,  2, 1, 1,  2, 1, 2}, // 1913
    {2, 2, 1,  2, 5, 1,  2, 1, 2,  1, 1, 2}, // 1914
    {2, 1, 2,  2, 1, 2,  1, 2, 1,  2, 1, 2}, // 1915
    {1, 2, 1,  2, 1, 2,  2, 1, 2,  1, 2, 1}, // 1916
    {2, 3, 2,  1, 2, 2,  1, 2, 2,  1, 2, 1}, // 1917
    {2, 1, 1,  2, 1, 2,  1, 2, 2,  2, 1, 2}, // 1918
    {1, 2, 1,  1, 2, 1,  5, 2, 2,  1, 2, 2}, // 1919
    {1, 2, 1,  1, 2, 1,  1, 2, 2,  1, 2, 2}, // 1920
    {2, 1, 2,  1, 1, 2,  1, 1, 2,  1, 2, 2}, // 1921
    {2, 1, 2,  2, 3, 2,  1, 1, 2,  1, 2, 2}, // 1922
    {1, 2, 2,  1, 2, 1,  2, 1, 2,  1, 1, 2}, // 1923
    {2, 1, 2,  1, 2, 2,  1, 2, 1,  2, 1, 1}, // 1924
    {2, 1, 2,  5, 2, 1,  2, 2, 1,  2, 1, 2}, // 1925
    {1, 1, 2,  1, 2, 1,  2, 2, 1,  2, 2, 1}, // 1926
    {2, 1, 1,  2, 1, 2,  1, 2, 2,  1, 2, 2}, // 1927
    {1, 5, 1,  2, 1, 1,  2, 2, 1,  2, 2, 2}, // 1928
    {1, 2, 1,  1, 2, 1,  1, 2, 1,  2, 2, 2}, // 1929
    {1, 2, 2,  1, 1, 5,  1, 2, 1,  2, 2, 1}, // 1930
    {2, 2, 2,  1, 1, 2,  1, 1, 2,  1, 2, 1}, // 1931
    {2, 2, 2,  1, 2, 1,  2, 1, 1,  2, 1, 2}, // 1932
    {1, 2, 2,  1, 6, 1,  2, 1, 2,  1, 1, 2}, // 1933
    {1, 2, 1,  2, 2, 1,  2, 2, 1,  2, 1, 2}, // 1934
    {1, 1, 2,  1, 2, 1,  2, 2, 1,  2, 2, 1}, // 1935
    {2, 1, 4,  1, 2, 1,  2, 1, 2,  2, 2, 1}, // 1936
    {2, 1, 1,  2, 1, 1,  2, 1, 2,  2, 2, 1}, // 1937
    {2, 2, 1,  1, 2, 1,  4, 1, 2,  2, 1, 2}, // 1938
    {2, 2, 1,  1, 2, 1,  1, 2, 1,  2, 1, 2}, // 1939
    {2, 2, 1,  2, 1, 2,  1, 1, 2,  1, 2, 1}, // 1940
    {2, 2, 1,  2, 2, 4,  1, 1, 2,  1, 2, 1}, // 1941
    {2, 1, 2,  2, 1, 2,  2, 1, 2,  1, 1, 2}, // 1942
    {1, 2, 1,  2, 1, 2,  2, 1, 2,  2, 1, 2}, // 1943
    {1, 1, 2,  4, 1, 2,  1, 2, 2,  1, 2, 2}, // 1944
    {1, 1, 2,  1, 1, 2,  1, 2, 2,  2, 1, 2}, // 1945
    {2, 1, 1,  2, 1, 1,  2, 1, 2,  2, 1, 2}, // 1946
    {2, 5, 1,  2, 1, 1,  2, 1, 2,  1, 2, 2}, // 1947
    {2, 1, 2,  1, 2, 1,  1, 2, 1,  2, 1, 2}, // 1948
    {2, 2, 1,  2, 1, 2,  3, 2, 1,  2, 1, 2}, // 1949
    {2, 1, 2,  2, 1, 2,  1, 1, 2,  1, 2, 1}, // 1950
    {2, 1, 2,  2, 1, 2,  1, 2, 1,  2, 1, 2}, // 1951
    {1, 2, 1,  2, 4, 2,  1, 2, 1,  2, 1, 2}, // 1952
    {1, 2, 1,  1, 2, 2,  1, 2, 2,  1, 2, 2}, // 1953
    {1, 1, 2,  1, 1, 2,  1, 2, 2,  1, 2, 2}, // 1954
    {2, 1, 4,  1, 1, 2,  1, 2, 1,  2, 2, 2}, // 1955
    {1, 2, 1,  2, 1, 1,  2, 1, 2,  1, 2, 2}, // 1956
    {2, 1, 2,  1, 2, 1,  1, 5, 2,  1, 2, 2}, // 1957
    {1, 2, 2,  1, 2, 1,  1, 2, 1,  2, 1, 2}, // 1958
    {1, 2, 2,  1, 2, 1,  2, 1, 2,  1, 2, 1}, // 1959
    {2, 1, 2,  1, 2, 5,  2, 1, 2,  1, 2, 1}, // 1960
    {2, 1, 2,  1, 2, 1,  2, 2, 1,  2, 1, 2}, // 1961
    {1, 2, 1,  1, 2, 1,  2, 2, 1,  2, 2, 1}, // 1962
    {2, 1, 2,  3, 2, 1,  2, 1, 2,  2, 2, 1}, // 1963
    {2, 1, 2,  1, 1, 2,  1, 2, 1,  2, 2, 2}, // 1964
    {1, 2, 1,  2, 1, 1,  2, 1, 1,  2, 2, 2}, // 1965
    {1, 2, 5,  2, 1, 1,  2, 1, 1,  2, 2, 1}, // 1966
    {2, 2, 1,  2, 2, 1,  1, 2, 1,  2, 1, 2}, // 1967
    {1, 2, 2,  1, 2, 1,  5, 2, 1,  2, 1, 2}, // 1968
    {1, 2, 1,  2, 1, 2,  2, 1, 2,  1, 2, 1}, // 1969
    {2, 1, 1,  2, 2, 1,  2, 1, 2,  2, 1, 2}, // 1970
    {1, 2, 1,  1, 5, 2,  1, 2, 2,  2, 1, 2}, // 1971
    {1, 2, 1,  1, 2, 1,  2, 1, 2,  2, 2, 1}, // 1972
    {2, 1, 2,  1, 1, 2,  1, 1, 2,  2, 2, 1}, // 1973
    {2, 2, 1,  5, 1, 2,  1, 1, 2,  2, 1, 2}, // 1974
    {2, 2, 1,  2, 1, 1,  2, 1, 1,  2, 1, 2}, // 1975
    {2, 2, 1,  2, 1, 2,  1, 5, 2,  1, 1, 2}, // 1976
    {2, 1, 2,  2, 1, 2,  1, 2, 1,  2, 1, 1}, // 1977
    {2, 2, 1,  2, 1, 2,  2, 1, 2,  1, 2, 1}, // 1978
    {2, 1, 1,  2, 1, 6,  1, 2, 2,  1, 2, 1}, // 1979
    {2, 1, 1,  2, 1, 2,  1, 2, 2,  1, 2, 2}, // 1980
    {1, 2, 1,  1, 2, 1,  1, 2, 2,  1, 2, 2}, // 1981
    {2, 1, 2,  3, 2, 1,  1, 2, 2,  1, 2, 2}, // 1982
    {2, 1, 2,  1, 1, 2,  1, 1, 2,  1, 2, 2}, // 1983
    {2, 1, 2,  2, 1, 1,  2, 1, 1,  5, 2, 2}, // 1984
    {1, 2, 2,  1, 2, 1,  2, 1, 1,  2, 1, 2}, // 1985
    {1, 2, 2,  1, 2, 2,  1, 2, 1,  2, 1, 1}, // 1986
    {2, 1, 2,  2, 1, 5,  2, 2, 1,  2, 1, 2}, // 1987
    {1, 1, 2,  1, 2, 1,  2, 2, 1,  2, 2, 1}, // 1988
    {2, 1, 1,  2, 1, 2,  1, 2, 2,  1, 2, 2}, // 1989
    {1, 2, 1,  1, 5, 1,  2, 2, 1,  2, 2, 2}, // 1990
    {1, 2, 1,  1, 2, 1,  1, 2, 1,  2, 2, 2}, // 1991
    {1, 2, 2,  1, 1, 2,  1, 1, 2,  1, 2, 2}, // 1992
    {1, 2, 5,  2, 1, 2,  1, 1, 2,  1, 2, 1}, // 1993
    {2, 2, 2,  1, 2, 1,  2, 1, 1,  2, 1, 2}, // 1994
    {1, 2, 2,  1, 2, 2,  1, 5, 2,  1, 1, 2}, // 1995
    {1, 2, 1,  2, 2, 1,  2, 1, 2,  2, 1, 2}, // 1996
    {1, 1, 2,  1, 2, 1,  2, 2, 1,  2, 2, 1}, // 1997
    {2, 1, 1,  2, 3, 2,  2, 1, 2,  2, 2, 1}, // 1998
    {2, 1, 1,  2, 1, 1,  2, 1, 2,  2, 2, 1}, // 1999
    {2, 2, 1,  1, 2, 1,  1, 2, 1,  2, 2, 1}, // 2000
    {2, 2, 2,  3, 2, 1,  1, 2, 1,  2, 1, 2}, // 2001
    {2, 2, 1,  2, 1, 2,  1, 1, 2,  1, 2, 1}, // 2002
    {2, 2, 1,  2, 2, 1,  2, 1, 1,  2, 1, 2}, // 2003
    {1, 5, 2,  2, 1, 2,  1, 2, 1,  2, 1, 2}, // 2004
    {1, 2, 1,  2, 1, 2,  2, 1, 2,  2, 1, 1}, // 2005
    {2, 1, 2,  1, 2, 1,  5, 2, 2,  1, 2, 2}, // 2006
    {1, 1, 2,  1, 1, 2,  1, 2, 2,  2, 1, 2}, // 2007
    {2, 1, 1,  2, 1, 1,  2, 1, 2,  2, 1, 2}, // 2008
    {2, 2, 1,  1, 5, 1,  2, 1, 2,  1, 2, 2}, // 2009
    {2, 1, 2,  1, 2, 1,  1, 2, 1,  2, 1, 2}, // 2010
    {2, 1, 2,  2, 1, 2,  1, 1, 2,  1, 2, 1}, // 2011
    {2, 1, 6,  2, 1, 2,  1, 1, 2,  1, 2, 1}, // 2012
    {2, 1, 2,  2, 1, 2,  1, 2, 1,  2, 1, 2}, // 2013
    {1, 2, 1,  2, 1, 2,  1, 2, 5,  2, 1, 2}, // 2014
    {1, 2, 1,  1, 2, 1,  2, 2, 2,  1, 2, 1}, // 2015
    {2, 1, 2,  1, 1, 2,  1, 2, 2,  1, 2, 2}, // 2016
    // Corrected row: months 1 and 2 had their lengths swapped (2 1 1). Month 1 has 29 days and month 2
    // begins on 2017-02-26, the day of the new moon in Korea; the year's length is unchanged.
    {1, 2, 1,  2, 3, 2,  1, 2, 1,  2, 2, 2}, // 2017
    {1, 2, 1,  2, 1, 1,  2, 1, 2,  1, 2, 2}, // 2018
    {2, 1, 2,  1, 2, 1,  1, 2, 1,  2, 1, 2}, // 2019
    {2, 1, 2,  5, 2, 1,  1, 2, 1,  2, 1, 2}, // 2020
    {1, 2, 2,  1, 2, 1,  2, 1, 2,  1, 2, 1}, // 2021
    {2, 1, 2,  1, 2, 2,  1, 2, 1,  2, 1, 2}, // 2022
    {1, 5, 2,  1, 2, 1,  2, 2, 1,  2, 1, 2}, // 2023
    {1, 2, 1,  1, 2, 1,  2, 2, 1,  2, 2, 1}, // 2024
    {2, 1, 2,  1, 1, 5,  2, 1, 2,  2, 2, 1}, // 2025
    {2, 1, 2,  1, 1, 2,  1, 2, 1,  2, 2, 2}, // 2026
    {1, 2, 1,  2, 1, 1,  2, 1, 1,  2, 2, 2}, // 2027
    {1, 2, 2,  1, 5, 1,  2, 1, 1,  2, 2, 1}, // 2028
    {2, 2, 1,  2, 2, 1,  1, 2, 1,  1, 2, 2}, // 2029
    {1, 2, 1,  2, 2, 1,  2, 1, 2,  1, 2, 1}, // 2030
    {2, 1, 5,  2, 1, 2,  2, 1, 2,  1, 2, 1}, // 2031
    {2, 1, 1,  2, 1, 2,  2, 1, 2,  2, 1, 2}, // 2032
    {1, 2, 1,  1, 2, 1,  2, 1, 2,  2, 5, 2}, // 2033
    {1, 2, 1,  1, 2, 1,  2, 1, 2,  2, 2, 1}, // 2034
    {2, 1, 2,  1, 1, 2,  1, 1, 2,  2, 1, 2}, // 2035
    {2, 2, 1,  2, 1, 4,  1, 1, 2,  2, 1, 2}, // 2036
    {2, 2, 1,  2, 1, 1,  2, 1, 1,  2, 1, 2}, // 2037
    {2, 2, 1,  2, 1, 2,  1, 2, 1,  1, 2, 1}, // 2038
    {2, 2, 1,  2, 5, 2,  1, 2, 1,  2, 1, 1}, // 2039
    {2, 1, 2,  2, 1, 2,  2, 1, 2,  1, 2, 1}, // 2040
    {2, 1, 1,  2, 1, 2,  2, 1, 2,  2, 1, 2}, // 2041
    // Corrected row: months 10 and 11 had their lengths swapped (2 1 2). Month 10 has 29 days and
    // month 11 begins on 2042-12-12, the day of the new moon in Korea; the year's length is unchanged.
    {1, 5, 1,  2, 1, 2,  1, 2, 2,  1, 2, 2}, // 2042
    {1, 2, 1,  1, 2, 1,  1, 2, 2,  1, 2, 2}, // 2043
}};
// clang-format on

} // namespace detail

namespace {

using detail::lunarMonthTable;

constexpr int kFirstTableYear = 1899;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2043;

constexpr int dayNumber(int year, int month, int day) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)}
        .time_since_epoch()
        .count();
}

constexpr int monthLength(std::int32_t code) {
    return code == 1 || code == 3 || code == 4 ? 29 : 30;
}
constexpr int leapMonthLength(std::int32_t code) {
    return code == 3 || code == 5 ? 29 : code == 4 || code == 6 ? 30 : 0;
}

// Where the walk from a known day starts: 1 January of `solarYear` is day `lunarDay` of month `lunarMonth`
// (not a leap month) of `lunarYear`, a month of `monthDays` days. Each anchor serves the input years from
// `firstYear` on, up to the next anchor.
struct Anchor {
    int firstYear;
    int solarYear;
    int lunarYear;
    int lunarMonth;
    int lunarDay;
    int monthDays;
    int februaryDays;
};

constexpr Anchor kAnchors[] = {
    {1900, 1900, 1899, 12, 1, 30, 28},
    {1940, 1940, 1939, 11, 22, 29, 29},
    {1970, 1970, 1969, 11, 24, 30, 28},
    {2000, 2000, 1999, 11, 25, 30, 29},
};

// A lunar year laid out on the day line: the day number of its first day and where each of its 12 or 13
// months begins, counted in days from that first day. The leap month, if any, takes the slot right after
// the month whose number it bears: slots 0..leapMonth-1 hold months 1..leapMonth, slot leapMonth the leap
// month, and the slots after it months leapMonth+1..12. `offsets[months]` is the length of the year.
struct LunarYear {
    int start = 0;
    int leapMonth = 0; // 0: none
    int months = 12;
    std::array<std::uint16_t, 14> offsets{};
};

constexpr LunarYear layOutYear(int year, int start) {
    const auto& codes = lunarMonthTable[static_cast<std::size_t>(year - kFirstTableYear)];
    LunarYear out;
    out.start = start;
    int slot = 0;
    int offset = 0;
    for (int month = 1; month <= 12; ++month) {
        const std::int32_t code = codes[static_cast<std::size_t>(month - 1)];
        out.offsets[static_cast<std::size_t>(slot++)] = static_cast<std::uint16_t>(offset);
        offset += monthLength(code);
        if (leapMonthLength(code) != 0) {
            out.leapMonth = month;
            out.offsets[static_cast<std::size_t>(slot++)] = static_cast<std::uint16_t>(offset);
            offset += leapMonthLength(code);
        }
    }
    out.months = slot;
    out.offsets[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(offset);
    return out;
}

// The slot of month `month` (1..12), or of its leap month; the caller has checked that the leap month exists.
constexpr int slotOf(const LunarYear& year, int month, bool leapMonth) {
    return month - 1 + ((year.leapMonth != 0 && (month > year.leapMonth || leapMonth)) ? 1 : 0);
}

constexpr int offsetAt(const LunarYear& year, int slot) {
    return year.offsets[static_cast<std::size_t>(slot)];
}

// The years 1899..2043 laid end to end from the first anchor (lunar 1899-12-01 is 1900-01-01). Lunar 1899
// is placed backwards from that day; only its twelfth month is ever reached.
constexpr std::array<LunarYear, 145> layOutYears() {
    std::array<LunarYear, 145> years{};
    const Anchor& first = kAnchors[0];
    const LunarYear y1899 = layOutYear(kFirstTableYear, 0);
    int start = dayNumber(first.solarYear, 1, 1) - offsetAt(y1899, slotOf(y1899, first.lunarMonth, false)) -
                (first.lunarDay - 1);
    for (int year = kFirstTableYear; year <= kLastYear; ++year) {
        const LunarYear laidOut = layOutYear(year, start);
        years[static_cast<std::size_t>(year - kFirstTableYear)] = laidOut;
        start += laidOut.offsets[static_cast<std::size_t>(laidOut.months)];
    }
    return years;
}

constexpr std::array<LunarYear, 145> kYears = layOutYears();

constexpr const LunarYear& yearInfo(int lunarYear) {
    return kYears[static_cast<std::size_t>(lunarYear - kFirstTableYear)];
}

struct Position {
    int year;
    int month;
    int day;
    bool leapMonth;
    int monthDays;
};

// The lunar date of a day number from the first day of lunar 1899 to the last of lunar 2043.
constexpr Position positionOf(int dayNo, int lunarYear) {
    const LunarYear& year = yearInfo(lunarYear);
    const int offset = dayNo - year.start;
    // Months have 29 or 30 days, so offset / 30 is never past the slot that holds the day.
    int slot = offset / 30;
    while (offsetAt(year, slot + 1) <= offset) {
        ++slot;
    }
    const bool leap = year.leapMonth != 0 && slot == year.leapMonth;
    const int month = (year.leapMonth != 0 && slot >= year.leapMonth) ? slot : slot + 1;
    const int first = offsetAt(year, slot);
    return {lunarYear, month, offset - first + 1, leap, offsetAt(year, slot + 1) - first};
}

// The lunar year in which solar day `dayNo` of solar year `solarYear` lies: every lunar year begins in the
// solar year of the same number (between 21 January and 20 February), so it is that year or the one before.
constexpr int lunarYearOf(int dayNo, int solarYear) {
    return dayNo < yearInfo(solarYear).start ? solarYear - 1 : solarYear;
}

// The table has the shape the conversions rely on, and every anchor lies on the laid-out years: walking
// day by day from any anchor visits the same lunar dates as the layout, so each input gets the same answer
// whichever anchor it would start from.
constexpr bool tableIsWellFormed() {
    for (const auto& codes : lunarMonthTable) {
        int leapMonths = 0;
        for (const std::int32_t code : codes) {
            if (code < 1 || code > 6) {
                return false;
            }
            leapMonths += code >= 3 ? 1 : 0;
        }
        if (leapMonths > 1 || codes[0] > 2 || codes[11] > 2) {
            return false;
        }
    }
    return true;
}

constexpr bool anchorsLieOnTheLayout() {
    for (const Anchor& anchor : kAnchors) {
        const int dayNo = dayNumber(anchor.solarYear, 1, 1);
        const Position p = positionOf(dayNo, lunarYearOf(dayNo, anchor.solarYear));
        const int february = dayNumber(anchor.solarYear, 3, 1) - dayNumber(anchor.solarYear, 2, 1);
        if (p.year != anchor.lunarYear || p.month != anchor.lunarMonth || p.day != anchor.lunarDay ||
            p.leapMonth || p.monthDays != anchor.monthDays || february != anchor.februaryDays) {
            return false;
        }
    }
    return true;
}

constexpr bool lunarYearsBeginInTheirSolarYear() {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        if (yearInfo(year).start < dayNumber(year, 1, 1) || yearInfo(year).start > dayNumber(year, 12, 31)) {
            return false;
        }
    }
    return true;
}

static_assert(tableIsWellFormed());
static_assert(lunarYearsBeginInTheirSolarYear());
static_assert(kAnchors[0].firstYear == kFirstYear && anchorsLieOnTheLayout());
// Every solar day up to 2043-12-31 lies in a lunar year of the table.
static_assert(yearInfo(kLastYear).start + offsetAt(yearInfo(kLastYear), yearInfo(kLastYear).months) >
              dayNumber(kLastYear, 12, 31));

} // namespace

std::optional<LunarDate> solarToLunar(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear || !isValidDate(year, month, day)) {
        return std::nullopt;
    }
    const int dayNo = dayNumber(year, month, day);
    const Position p = positionOf(dayNo, lunarYearOf(dayNo, year));
    return LunarDate{p.year, p.month, p.day};
}

std::optional<Day> lunarToSolar(int year, int month, int day, bool leapMonth) {
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1) {
        return std::nullopt;
    }
    const LunarYear& info = yearInfo(year);
    if (leapMonth && info.leapMonth != month) {
        return std::nullopt;
    }
    const int slot = slotOf(info, month, leapMonth);
    const int first = offsetAt(info, slot);
    if (day > offsetAt(info, slot + 1) - first) {
        return std::nullopt;
    }
    return Day{std::chrono::days{info.start + first + day - 1}};
}

namespace {

// The months (lunar year, month; never a leap month) whose first day in the Chinese calendar differs from
// the table's, with that first day. Reckoned from the new moons and the principal solar terms in China
// time (UTC+8 from 1929, Beijing local time, UTC+7:45:40, before); checked against the Chinese New Year
// dates of 1916, 1944, 1954, 1958, 1966, 1988, 1997, 2027 (6 February) and 2028 (26 January). 2033 is
// not listed: both calendars put the leap month after the eleventh month.
struct ChineseMonthStart {
    int lunarYear;
    int month;
    int year;
    int monthOfYear;
    int day;
};
constexpr ChineseMonthStart kChineseMonthStarts[] = {
    {1906, 4, 1906, 4, 23},   {1914, 10, 1914, 11, 17}, {1916, 1, 1916, 2, 3},    {1918, 11, 1918, 12, 3},
    {1919, 10, 1919, 11, 22}, {1920, 10, 1920, 11, 10}, {1923, 10, 1923, 11, 8},  {1924, 2, 1924, 3, 5},
    {1927, 10, 1927, 10, 25}, {1928, 9, 1928, 10, 13},  {1931, 4, 1931, 5, 17},   {1934, 9, 1934, 10, 8},
    {1936, 6, 1936, 7, 18},   {1942, 8, 1942, 9, 10},   {1942, 10, 1942, 11, 8},  {1943, 11, 1943, 11, 27},
    {1944, 1, 1944, 1, 25},   {1949, 3, 1949, 3, 29},   {1950, 2, 1950, 3, 18},   {1950, 5, 1950, 6, 15},
    {1952, 7, 1952, 8, 20},   {1954, 1, 1954, 2, 3},    {1955, 2, 1955, 2, 22},   {1958, 1, 1958, 2, 18},
    {1966, 1, 1966, 1, 21},   {1968, 4, 1968, 4, 27},   {1970, 6, 1970, 7, 3},    {1972, 12, 1973, 1, 4},
    {1973, 12, 1973, 12, 24}, {1976, 10, 1976, 11, 21}, {1978, 3, 1978, 4, 7},    {1982, 10, 1982, 11, 15},
    {1987, 5, 1987, 5, 27},   {1988, 1, 1988, 2, 17},   {1989, 10, 1989, 10, 29}, {1990, 9, 1990, 10, 18},
    {1995, 7, 1995, 7, 27},   {1995, 10, 1995, 11, 22}, {1997, 1, 1997, 2, 7},    {1998, 12, 1999, 1, 17},
    {2001, 4, 2001, 4, 23},   {2005, 11, 2005, 12, 1},  {2012, 4, 2012, 4, 21},   {2012, 5, 2012, 6, 19},
    {2012, 7, 2012, 8, 17},   {2013, 5, 2013, 6, 8},    {2017, 6, 2017, 6, 24},   {2019, 11, 2019, 11, 26},
    {2020, 2, 2020, 2, 23},   {2023, 4, 2023, 5, 19},   {2026, 9, 2026, 10, 10},  {2027, 1, 2027, 2, 6},
    {2028, 1, 2028, 1, 26},   {2029, 6, 2029, 7, 11},   {2031, 2, 2031, 2, 21},   {2034, 12, 2035, 1, 9},
    {2036, 11, 2036, 12, 17}, {2040, 8, 2040, 9, 6},    {2041, 2, 2041, 3, 2},
};

} // namespace

std::optional<Day> chineseLunarToSolar(int year, int month, int day) {
    const std::optional<Day> table = lunarToSolar(year, month, day, false);
    if (!table) {
        return std::nullopt;
    }
    for (const ChineseMonthStart& start : kChineseMonthStarts) {
        if (start.lunarYear == year && start.month == month) {
            if (day > 29) {
                return std::nullopt;
            }
            return addDays(makeDay(start.year, start.monthOfYear, start.day), day - 1);
        }
    }
    return table;
}

std::optional<DayFields> lunarCalcWithComponents(int year, int month, int day, int type, bool leapMonth) {
    if (type == 1) {
        if (const auto lunar = solarToLunar(year, month, day)) {
            return DayFields{lunar->year, lunar->month, lunar->day};
        }
    } else if (type == 2) {
        if (const auto solar = lunarToSolar(year, month, day, leapMonth)) {
            return fieldsOf(*solar);
        }
    }
    return std::nullopt;
}

} // namespace vantro
