// The Hijri calendar the holiday engine uses past its stored Islamic tables: ICU's Umm al-Qura calendar
// (`islamic-umalqura`).
//
// A Hijri year is eleven days shorter than a Gregorian one, so a Hijri day falls in a Gregorian year
// once, or twice (1 Muharram on 10 January and 29 December 2008), or, in principle, not at all.
//
//     HijriCalendar hijri;
//     hijri.daysOf(10, 1, 2026);   // 1 Shawwal: {2026-03-20, 1447}
//     hijri.daysOf(1, 1, 2008);    // 1 Muharram: {2008-01-10, 1429}, {2008-12-29, 1430}
//
// The first days of the Hijri months that touch a Gregorian year are converted once per year for the
// whole process (one ICU calendar, behind a lock) and kept: every later question about that year, from
// any engine, is day arithmetic.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <vector>

namespace vantro {

// A Gregorian day and the Hijri year it belongs to.
struct HijriDay {
    Day day;
    int year;

    friend bool operator==(const HijriDay&, const HijriDay&) = default;
};

class HijriCalendar {
public:
    // Every day of the Gregorian year that is the given day (1-29) of the given Hijri month (1 = Muharram
    // ... 12 = Dhu al-Hijjah), earliest first. Empty where the calendar cannot carry the year (before the
    // Hijra, beyond the years calendar days carry) or when ICU fails.
    std::vector<HijriDay> daysOf(int month, int day, int gregorianYear);
};

} // namespace vantro
