#include "HolidayCalendar/HijriCalendar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace vantro {
namespace {

constexpr double kMillisPerDay = 86400000.0;
// Far beyond any date ICU carries (about 1.8e17 ms), yet safe to convert to a day count.
constexpr double kMillisLimit = 1e18;
// An engine asks at most the four feasts of its year.
constexpr std::size_t kAnswersKept = 8;

double millisOf(Day day) {
    return static_cast<double>(day.time_since_epoch().count()) * kMillisPerDay;
}

std::optional<Day> dayOfMillis(double millis) {
    if (!(std::fabs(millis) < kMillisLimit)) {
        return std::nullopt;
    }
    return Day{std::chrono::days{static_cast<long long>(std::floor(millis / kMillisPerDay))}};
}

} // namespace

HijriCalendar::HijriCalendar() = default;
HijriCalendar::~HijriCalendar() = default;
HijriCalendar::HijriCalendar(HijriCalendar&&) noexcept = default;
HijriCalendar& HijriCalendar::operator=(HijriCalendar&&) noexcept = default;

std::vector<HijriDay> HijriCalendar::daysOf(int month, int day, int gregorianYear) {
    const auto known = std::find_if(m_answers.begin(), m_answers.end(), [&](const Answer& a) {
        return a.month == month && a.day == day && a.gregorianYear == gregorianYear;
    });
    if (known != m_answers.end()) {
        return known->days;
    }
    if (m_answers.size() >= kAnswersKept) {
        m_answers.clear();
    }
    m_answers.push_back(Answer{month, day, gregorianYear, compute(month, day, gregorianYear)});
    return m_answers.back().days;
}

std::vector<HijriDay> HijriCalendar::compute(int month, int day, int gregorianYear) {
    // Every Hijri month has 29 or 30 days; day 30 would roll over in the short ones.
    if (month < 1 || month > 12 || day < 1 || day > 29) {
        return {};
    }
    const Day first = makeDay(gregorianYear, 1, 1);
    if (fieldsOf(first).year != gregorianYear) {
        return {}; // beyond the years calendar days carry
    }
    const Day next = makeDay(static_cast<long long>(gregorianYear) + 1, 1, 1);

    if (!m_calendar && !m_calendarFailed) {
        UErrorCode status = U_ZERO_ERROR;
        m_calendar.reset(icu::Calendar::createInstance(*icu::TimeZone::getGMT(),
                                                       icu::Locale("en@calendar=islamic-umalqura"), status));
        if (U_FAILURE(status)) {
            m_calendar.reset();
        }
        m_calendarFailed = !m_calendar;
    }
    if (!m_calendar) {
        return {};
    }
    icu::Calendar& calendar = *m_calendar;

    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(millisOf(first), status);
    const long long firstHijriYear = calendar.get(UCAL_EXTENDED_YEAR, status);
    if (U_FAILURE(status)) {
        return {};
    }
    // The Hijri year of 1 January and the next two: a Gregorian year spans parts of at most three.
    std::vector<HijriDay> days;
    for (long long year = std::max(firstHijriYear, 1LL); year <= firstHijriYear + 2 && year <= INT32_MAX;
         ++year) {
        const int hijriYear = static_cast<int>(year);
        calendar.clear();
        calendar.set(UCAL_EXTENDED_YEAR, hijriYear);
        calendar.set(UCAL_MONTH, month - 1);
        calendar.set(UCAL_DATE, day);
        const std::optional<Day> found = dayOfMillis(calendar.getTime(status));
        if (U_FAILURE(status) || !found || *found >= next) {
            break;
        }
        if (*found >= first) {
            days.push_back(HijriDay{*found, hijriYear});
        }
    }
    return days;
}

} // namespace vantro
