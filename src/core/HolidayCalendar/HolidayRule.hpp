// The declarative form of a country's holiday table.
//
// A country is a list of rows in build order: the English title (the key looked up in the "holidays"
// table, letter for letter), the rule that gives its date for a year, and an optional condition on the
// year. The engine (`NationalHolidays`) evaluates the rows, drops those without a date, and sorts.
//
//     const HolidayRow kAustria[] = {
//         {"New Year's day", fixed(1, Jan)},
//         {"Good Friday", easter(-2)},
//         {"Whit Monday", easter(+50)},
//         {"Christmas Day", observedPair(25, Dec, 1)},
//         {"Labour Day(day in lieu)", fixed(2, May), onlyIn({2009})},
//         {"Islamic New Year", islamicNewYear(), always, TitleSuffix::Hijri},
//     };
//
// Rule kinds map one to one onto the engine's primitives (fixed dates with an observance option, n-th
// and last weekday, the Easter family, Orthodox Easter and the Islamic feasts, lunar dates in Korea or
// China time). An Islamic
// feast that falls twice in a Gregorian year gives its row twice. `plus(n)`
// shifts any rule by calendar days and yields nothing when the base yields nothing. `byYear` covers rows
// whose date is listed per year; `custom` is the hook for a row no kind expresses.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <climits>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace vantro::holidays {

enum Month : int { Jan = 1, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };
enum Weekday : int { Sun = 1, Mon, Tue, Wed, Thu, Fri, Sat };

enum class Anchor {
    Fixed,          // day/month of the year, observance option applied
    NthWeekday,     // ordinal-th weekday of month
    LastWeekday,    // last weekday of month
    Easter,         // western Easter Sunday
    OrthodoxEaster, // stored table 1982-2021, else the Julian computus (from 1583)
    ShamElNessim,   // Orthodox Easter + 1 day
    IslamicNewYear, // 1 Muharram: stored table 1989-2012, else the Hijri calendar
    EidAlFitr,      // 1 Shawwal: stored table 2008-2015, else the Hijri calendar; observance option
    LaylatAlQadr,   // Eid al-Fitr (option 0) - 3 days
    EidAlAdha,      // 10 Dhu al-Hijjah: stored table 1980-2021, else the Hijri calendar
    Mawlid,         // 12 Rabi al-awwal: stored table 2008-2013, else the Hijri calendar
    Lunar,          // lunar month/day of lunar year Y (not a leap month), Korea time
    ChineseLunar,   // the same in the Chinese calendar, China time
    ByYear,         // a listed date for each listed year, nothing otherwise
    Custom,         // a hook
};

struct YearDate {
    int year;
    int month;
    int day;
};

using CustomRule = std::optional<Day> (*)(int year);
// A country's own observance: the observed date of an actual date.
using ObservanceMove = Day (*)(Day actual);

struct Rule {
    Anchor anchor = Anchor::Fixed;
    int month = 0;                     // Fixed, NthWeekday, LastWeekday, Lunar
    int day = 0;                       // Fixed, Lunar
    int weekday = 0;                   // NthWeekday, LastWeekday (1 = Sunday)
    int ordinal = 0;                   // NthWeekday
    int option = 0;                    // Fixed, EidAlFitr: observance option (0 = none)
    int offset = 0;                    // days added after the anchor
    bool pair = false;                 // observed pair: [observed, actual] when they differ
    std::span<const YearDate> dates{}; // ByYear
    CustomRule custom = nullptr;       // Custom
    ObservanceMove move = nullptr;     // moves the observed date (after the option), keeping the pair

    // The same rule shifted by n calendar days.
    constexpr Rule plus(int days) const {
        Rule r = *this;
        r.offset += days;
        return r;
    }
};

constexpr Rule fixed(int day, int month, int option = 0) {
    Rule r;
    r.anchor = Anchor::Fixed;
    r.day = day;
    r.month = month;
    r.option = option;
    return r;
}
// Observed pair: the date moved by the option, keeping the actual date when it moved.
constexpr Rule observedPair(int day, int month, int option) {
    Rule r = fixed(day, month, option);
    r.pair = true;
    return r;
}
// Observed pair with a country's own move: the moved date, keeping the actual date when it moved.
constexpr Rule observedPair(int day, int month, ObservanceMove move) {
    Rule r = fixed(day, month);
    r.pair = true;
    r.move = move;
    return r;
}
constexpr Rule nth(int ordinal, int weekday, int month) {
    Rule r;
    r.anchor = Anchor::NthWeekday;
    r.ordinal = ordinal;
    r.weekday = weekday;
    r.month = month;
    return r;
}
constexpr Rule last(int weekday, int month) {
    Rule r;
    r.anchor = Anchor::LastWeekday;
    r.weekday = weekday;
    r.month = month;
    return r;
}
constexpr Rule anchored(Anchor anchor, int offset = 0, int option = 0) {
    Rule r;
    r.anchor = anchor;
    r.offset = offset;
    r.option = option;
    return r;
}
constexpr Rule easter(int offset = 0) {
    return anchored(Anchor::Easter, offset);
}
constexpr Rule orthodoxEaster(int offset = 0) {
    return anchored(Anchor::OrthodoxEaster, offset);
}
constexpr Rule shamElNessim() {
    return anchored(Anchor::ShamElNessim);
}
constexpr Rule islamicNewYear() {
    return anchored(Anchor::IslamicNewYear);
}
constexpr Rule eidAlFitr(int option = 0) {
    return anchored(Anchor::EidAlFitr, 0, option);
}
constexpr Rule laylatAlQadr() {
    return anchored(Anchor::LaylatAlQadr);
}
constexpr Rule eidAlAdha() {
    return anchored(Anchor::EidAlAdha);
}
constexpr Rule mawlid() {
    return anchored(Anchor::Mawlid);
}
constexpr Rule lunar(int month, int day) {
    Rule r;
    r.anchor = Anchor::Lunar;
    r.month = month;
    r.day = day;
    return r;
}
// The same lunar date in the Chinese calendar, reckoned in China time (China, Hong Kong, Macau, Taiwan,
// Singapore and the other countries that keep Chinese New Year).
constexpr Rule chineseLunar(int month, int day) {
    Rule r = lunar(month, day);
    r.anchor = Anchor::ChineseLunar;
    return r;
}
// The date listed for the year; the list must outlive the table (use a static array).
constexpr Rule byYear(std::span<const YearDate> dates) {
    Rule r;
    r.anchor = Anchor::ByYear;
    r.dates = dates;
    return r;
}
constexpr Rule custom(CustomRule hook) {
    Rule r;
    r.anchor = Anchor::Custom;
    r.custom = hook;
    return r;
}

// A condition on the year: a closed range, optionally narrowed to a short list of years.
struct Condition {
    int from = INT_MIN;
    int to = INT_MAX;
    int only[8] = {};
    int onlyCount = 0;

    constexpr bool holds(int year) const {
        if (year < from || year > to) {
            return false;
        }
        if (onlyCount == 0) {
            return true;
        }
        for (int i = 0; i < onlyCount; ++i) {
            if (only[i] == year) {
                return true;
            }
        }
        return false;
    }
};

inline constexpr Condition always{};
// At most eight years.
constexpr Condition onlyIn(std::initializer_list<int> years) {
    Condition c;
    for (int y : years) {
        if (c.onlyCount < 8) {
            c.only[c.onlyCount++] = y;
        }
    }
    return c;
}
constexpr Condition yearsFrom(int first) {
    return Condition{first, INT_MAX, {}, 0};
}
constexpr Condition yearsUntil(int last) {
    return Condition{INT_MIN, last, {}, 0};
}
constexpr Condition yearsBetween(int first, int last) {
    return Condition{first, last, {}, 0};
}

// Text appended to the looked-up title.
enum class TitleSuffix {
    None,
    Hijri,  // "(%d)": the Hijri year that begins on the date (stored years: Y - 578 from 2008 on, Y - 579
            // before; the Hijri calendar's own year past them)
    Hebrew, // "(%d)": Y + 3761
};

struct HolidayRow {
    const char* title;
    Rule rule;
    Condition when = always;
    TitleSuffix suffix = TitleSuffix::None;
};

} // namespace vantro::holidays
