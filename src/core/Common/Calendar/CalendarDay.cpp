/*
 * Implements day arithmetic on chrono sys_days and the bridge between days and stored instants.
 * makeDay and addMonths normalise out-of-range months through floor division, and the weekday
 * helpers build on makeDay and weekdayOf. Each time-zone function creates an ICU Gregorian
 * calendar in the requested zone or the device's zone, using ICU's 0-based months, and falls back
 * to UTC arithmetic when ICU reports a failure. ISO text is built from fieldsOf and parsed
 * strictly.
 */
#include "CalendarDay.hpp"

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Text/NumberText.hpp"

#include <cmath>
#include <cstdio>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace vantro {
namespace {

using namespace std::chrono;

// Rounds toward negative infinity rather than zero. For floorDiv(-1, 12), q starts at 0, but there
// is a remainder and the signs differ, so the result is -1.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

std::unique_ptr<icu::Calendar> calendarIn(const std::string& zone) {
    const std::string& id = zone.empty() ? DeviceContext::current().timeZone : zone;
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)), status);
    // The proleptic Gregorian calendar, as the rest of the day arithmetic uses.
    calendar->setGregorianChange(-1e300, status);
    return calendar;
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return lengths[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

Day makeDay(long long year, long long month, long long day) {
    const long long monthIndex = month - 1;
    // Example: makeDay(2010, 14, 5) gives monthIndex 13, so y = 2011 and m = 2. The day is added
    // as an offset, so makeDay(2010, 2, 30) is 1 February plus 29 days, which is 2 March.
    const long long y = year + floorDiv(monthIndex, 12);
    const long long m = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    const Day first = sys_days{std::chrono::year{static_cast<int>(y)} / static_cast<unsigned>(m) / 1};
    return first + days{day - 1};
}

DayFields fieldsOf(Day d) {
    const year_month_day ymd{d};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int weekdayOf(Day d) {
    // c_encoding counts Sunday as 0, so adding 1 gives 1 = Sunday through 7 = Saturday.
    return static_cast<int>(weekday{d}.c_encoding()) + 1;
}

Day nthWeekday(int weekdayNumber, int ordinal, int month, int year) {
    const Day first = makeDay(year, month, 1);
    // The double modulo keeps the offset in 0..6 when the target weekday comes before the first
    // day's. In May 2010, 1 May is a Saturday (7); for Monday (2), ((2 - 7) % 7 + 7) % 7 = 2, so
    // the first Monday is 3 May.
    const int offset = ((weekdayNumber - weekdayOf(first)) % 7 + 7) % 7;
    return first + days{offset + 7LL * (ordinal - 1)};
}

int weekdayOrdinalCount(int month, int year) {
    const Day first = makeDay(year, month, 1);
    // fieldsOf normalises a lenient month such as 13 before its length is looked up.
    const DayFields f = fieldsOf(first);
    return (daysInMonth(f.year, f.month) + 6) / 7;
}

Day lastWeekday(int weekdayNumber, int month, int year) {
    const int count = weekdayOrdinalCount(month, year);
    const Day candidate = nthWeekday(weekdayNumber, count, month, year);
    // In May 2010 the fifth Monday is 3 May + 28 days = 31 May, still in May, so it is kept. When
    // the fifth weekday spills into the next month, the fourth is used instead.
    if (fieldsOf(candidate).month == fieldsOf(makeDay(year, month, 1)).month) {
        return candidate;
    }
    return nthWeekday(weekdayNumber, count - 1, month, year);
}

Day addDays(Day d, long long n) {
    return d + days{n};
}

Day addMonths(Day d, long long n) {
    const DayFields f = fieldsOf(d);
    const long long monthIndex = f.month - 1 + n;
    const int y = static_cast<int>(f.year + floorDiv(monthIndex, 12));
    const int m = static_cast<int>(monthIndex - floorDiv(monthIndex, 12) * 12 + 1);
    // Clamps the day: 31 January plus one month gives min(31, 28) = 28 February in a common year.
    const int day = std::min(f.day, daysInMonth(y, m));
    return makeDay(y, m, day);
}

Instant startOfDay(Day d, const std::string& zone) {
    const DayFields f = fieldsOf(d);
    auto calendar = calendarIn(zone);
    calendar->clear();
    // Skipped wall times resolve to the first valid instant after the gap.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // ICU months are 0-based, hence month - 1 here and + 1 wherever a month is read back.
    calendar->set(f.year, f.month - 1, f.day, 0, 0, 0);
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = calendar->getTime(status);
    if (U_FAILURE(status)) {
        // If ICU fails, UTC midnight of the day is used instead.
        return instantFromUnix(static_cast<double>(d.time_since_epoch().count()) * 86400.0);
    }
    return instantFromUnix(millis / 1000.0);
}

Day dayOf(Instant instant, const std::string& zone) {
    auto calendar = calendarIn(zone);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(unixFromInstant(instant) * 1000.0, status);
    // The extended year is read because the plain year field counts within an era and would not
    // give zero or negative years.
    const int y = calendar->get(UCAL_EXTENDED_YEAR, status);
    const int m = calendar->get(UCAL_MONTH, status) + 1;
    const int dd = calendar->get(UCAL_DATE, status);
    if (U_FAILURE(status)) {
        return Day{days{static_cast<long long>(unixFromInstant(instant) / 86400.0)}};
    }
    return makeDay(y, m, dd);
}

LocalTime localTimeOf(Instant instant, const std::string& zone) {
    auto calendar = calendarIn(zone);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(std::floor(unixFromInstant(instant)) * 1000.0, status);
    LocalTime local{calendar->get(UCAL_EXTENDED_YEAR, status), calendar->get(UCAL_MONTH, status) + 1,
                    calendar->get(UCAL_DATE, status),          calendar->get(UCAL_HOUR_OF_DAY, status),
                    calendar->get(UCAL_MINUTE, status),        calendar->get(UCAL_SECOND, status)};
    // On ICU failure the date comes from dayOf and the time is midnight.
    if (U_FAILURE(status)) {
        const DayFields f = fieldsOf(dayOf(instant, zone));
        local = {f.year, f.month, f.day, 0, 0, 0};
    }
    return local;
}

Instant instantFromUnix(double unixSeconds) {
    return Instant{unixSeconds - kReferenceDateOffset};
}

double unixFromInstant(Instant instant) {
    return instant.seconds + kReferenceDateOffset;
}

Instant now() {
    const auto since = system_clock::now().time_since_epoch();
    return instantFromUnix(duration<double>(since).count());
}

UtcMoment utcMomentOf(Instant instant) {
    const auto seconds = static_cast<std::int64_t>(std::floor(unixFromInstant(instant)));
    // Negative counts use floor division. For -1 s, days = -((1 + 86399) / 86400) = -1 and
    // secondOfDay = -1 + 86400 = 86399, which is 23:59:59 on 31 December 1969.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return {Day{std::chrono::days{days}}, seconds - days * 86400};
}

std::string isoUtcText(Instant instant) {
    const UtcMoment moment = utcMomentOf(instant);
    const std::int64_t s = moment.secondOfDay;
    return isoDate(moment.day) + 'T' + zeroPadded(s / 3600, 2) + ':' + zeroPadded(s / 60 % 60, 2) + ':' +
           zeroPadded(s % 60, 2) + 'Z';
}

std::string isoDate(Day d) {
    const DayFields f = fieldsOf(d);
    return zeroPadded(f.year, 4) + '-' + zeroPadded(f.month, 2) + '-' + zeroPadded(f.day, 2);
}

std::optional<Day> parseIsoDate(const std::string& text) {
    // Only the exact 10-character form passes, so "2010-2-3" is rejected by its length.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            const char c = text[static_cast<size_t>(starts[p] + i)];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    // Unlike makeDay, parsing is strict: "2010-02-30" is all digits in the right form but fails
    // isValidDate.
    if (!isValidDate(parts[0], parts[1], parts[2])) {
        return std::nullopt;
    }
    return makeDay(parts[0], parts[1], parts[2]);
}

} // namespace vantro
