/*
 * Builds the date-picker wheels for the device locale with ICU's pattern generator. It asks for
 * the best day, month and year patterns to format row titles. It also asks for a full date
 * pattern, whose field positions fix the left-to-right order. When the generator cannot be
 * created, each pattern falls back to its given default. title formats a fixed date in which only
 * the requested field varies.
 */
#include "DateWheels.hpp"

#include "Common/Settings/DeviceContext.hpp"

#include <algorithm>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>

namespace vantro {
namespace {

std::string bestPattern(icu::DateTimePatternGenerator* generator, const char* skeleton,
                        const char* fallback) {
    // The generator is null when it could not be created; the fallback pattern is then used as it
    // is.
    if (generator == nullptr) {
        return fallback;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status) || pattern.isEmpty()) {
        return fallback;
    }
    std::string text;
    pattern.toUTF8String(text);
    return text;
}

// Where each field first stands in a pattern, quoted literals skipped.
std::array<DateWheels::Field, 3> fieldOrder(const std::string& pattern) {
    using Field = DateWheels::Field;
    std::array<std::pair<std::size_t, Field>, 3> at{{{std::string::npos, Field::Month},
                                                     {std::string::npos, Field::DayOfMonth},
                                                     {std::string::npos, Field::Year}}};
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Text between apostrophes is literal, so in "d 'de' MMM 'de' y" the d of "de" is not
        // taken for the day field.
        if (c == '\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted) {
            continue;
        }
        const int slot = c == 'M' || c == 'L' ? 0 : c == 'd' ? 1 : c == 'y' ? 2 : -1;
        if (slot >= 0 && at[static_cast<std::size_t>(slot)].first == std::string::npos) {
            at[static_cast<std::size_t>(slot)].first = i;
        }
    }
    // Fields are sorted by first position, so "MMM d, y" gives Month, Day, Year. A field the
    // pattern lacks keeps npos, and the stable sort places it after the fields found, in the order
    // Month, Day, Year.
    std::stable_sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return {at[0].second, at[1].second, at[2].second};
}

} // namespace

DateWheels::DateWheels(DateFormatter day, DateFormatter month, DateFormatter year)
    : m_day(std::move(day)), m_month(std::move(month)), m_year(std::move(year)) {}

DateWheels DateWheels::forDeviceLocale() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(DeviceContext::current().localeId().c_str());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        generator.reset();
    }
    DateWheels wheels(DateFormatter::withPattern(bestPattern(generator.get(), "d", "d")),
                      DateFormatter::withPattern(bestPattern(generator.get(), "MMM", "LLL")),
                      DateFormatter::withPattern(bestPattern(generator.get(), "y", "y")));
    wheels.order = fieldOrder(bestPattern(generator.get(), "yMMMd", "MMM d, y"));
    return wheels;
}

int DateWheels::rowCount(Field field) {
    switch (field) {
    case Field::DayOfMonth:
        return 31;
    case Field::Month:
        return 12;
    case Field::Year:
        break;
    }
    return kLastYear - kFirstYear + 1;
}

std::string DateWheels::title(Field field, int value) const {
    // Out-of-range values give an empty title; the check uses the values of the first and last
    // rows.
    if (value < valueOfRow(field, 0) || value > valueOfRow(field, rowCount(field) - 1)) {
        return {};
    }
    switch (field) {
    case Field::DayOfMonth:
        // January 2001 has 31 days, so every day value from 1 to 31 formats without spilling into
        // February.
        return m_day.format(makeDay(2001, 1, value));
    case Field::Month:
        return m_month.format(makeDay(2001, value, 1));
    case Field::Year:
        break;
    }
    return m_year.format(makeDay(value, 1, 1));
}

} // namespace vantro
