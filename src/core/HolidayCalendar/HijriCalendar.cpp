#include "HolidayCalendar/HijriCalendar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace vantro {
namespace {

constexpr double kMillisPerDay = 86400000.0;
// Far beyond any date ICU carries (about 1.8e17 ms), yet safe to convert to a day count.
constexpr double kMillisLimit = 1e18;
// Years kept before the table starts afresh: far more than a screen or a command asks.
constexpr std::size_t kYearsKept = 512;

double millisOf(Day day) {
    return static_cast<double>(day.time_since_epoch().count()) * kMillisPerDay;
}

std::optional<Day> dayOfMillis(double millis) {
    if (!(std::fabs(millis) < kMillisLimit)) {
        return std::nullopt;
    }
    return Day{std::chrono::days{static_cast<long long>(std::floor(millis / kMillisPerDay))}};
}

// The first day of a Hijri month.
struct MonthStart {
    int hijriYear;
    int month; // 1-12
    Day first;
};

// The months that touch each Gregorian year asked so far: the one holding 1 January and every one that
// starts before the next 1 January.
class HijriMonthTable {
public:
    static HijriMonthTable& shared() {
        static HijriMonthTable table;
        return table;
    }

    std::vector<HijriDay> daysOf(int month, int day, int gregorianYear) {
        const std::lock_guard lock(m_mutex);
        auto found = m_years.find(gregorianYear);
        if (found == m_years.end()) {
            if (m_years.size() >= kYearsKept) {
                m_years.clear();
            }
            found = m_years.emplace(gregorianYear, monthsOf(gregorianYear)).first;
        }
        const YearMonths& months = found->second;
        std::vector<HijriDay> days;
        for (const MonthStart& start : months.starts) {
            const Day date = start.first + std::chrono::days{day - 1};
            if (start.month == month && date >= months.first && date < months.next) {
                days.push_back(HijriDay{date, start.hijriYear});
            }
        }
        return days;
    }

private:
    struct YearMonths {
        Day first; // 1 January
        Day next;  // 1 January of the next year
        std::vector<MonthStart> starts;
    };

    YearMonths monthsOf(int gregorianYear) {
        const Day first = makeDay(gregorianYear, 1, 1);
        if (fieldsOf(first).year != gregorianYear || !calendar()) {
            return {first, first, {}}; // beyond the years calendar days carry, or no calendar
        }
        const Day next = makeDay(static_cast<long long>(gregorianYear) + 1, 1, 1);
        icu::Calendar& calendar = *m_calendar;
        UErrorCode status = U_ZERO_ERROR;
        calendar.setTime(millisOf(first), status);
        long long year = calendar.get(UCAL_EXTENDED_YEAR, status);
        int month = calendar.get(UCAL_MONTH, status); // 0-11
        if (U_FAILURE(status)) {
            return {first, next, {}};
        }
        // At most fourteen months touch one Gregorian year.
        std::vector<MonthStart> months;
        for (int i = 0; i < 16 && year <= INT32_MAX; ++i) {
            if (year >= 1) {
                calendar.clear();
                calendar.set(UCAL_EXTENDED_YEAR, static_cast<int>(year));
                calendar.set(UCAL_MONTH, month);
                calendar.set(UCAL_DATE, 1);
                const std::optional<Day> start = dayOfMillis(calendar.getTime(status));
                if (U_FAILURE(status) || !start || *start >= next) {
                    break;
                }
                months.push_back(MonthStart{static_cast<int>(year), month + 1, *start});
            }
            if (++month == 12) {
                month = 0;
                ++year;
            }
        }
        return {first, next, std::move(months)};
    }

    bool calendar() {
        if (!m_calendar && !m_calendarFailed) {
            UErrorCode status = U_ZERO_ERROR;
            m_calendar.reset(icu::Calendar::createInstance(
                *icu::TimeZone::getGMT(), icu::Locale("en@calendar=islamic-umalqura"), status));
            if (U_FAILURE(status)) {
                m_calendar.reset();
            }
            m_calendarFailed = !m_calendar;
        }
        return m_calendar != nullptr;
    }

    std::mutex m_mutex;
    std::unique_ptr<icu::Calendar> m_calendar;
    bool m_calendarFailed = false;
    std::map<int, YearMonths> m_years;
};

} // namespace

std::vector<HijriDay> HijriCalendar::daysOf(int month, int day, int gregorianYear) {
    // Every Hijri month has 29 or 30 days; day 30 would roll over in the short ones.
    if (month < 1 || month > 12 || day < 1 || day > 29) {
        return {};
    }
    return HijriMonthTable::shared().daysOf(month, day, gregorianYear);
}

} // namespace vantro
