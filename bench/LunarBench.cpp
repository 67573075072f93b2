// Solar ↔ lunar conversion: the table look-ups against ICU's Korean (dangi) calendar, over the same
// random days (fixed seed, made before timing). Each iteration converts one date.
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Calendar/LunarCalendar.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <random>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <vector>

namespace {

using namespace vantro;

// Because the count is a power of two, `i & (kCount - 1)` wraps the running index like `i %
// kCount` without a division; for example, i = 4097 picks sample 1.
constexpr std::size_t kCount = 4096; // a power of two

// One random day held in both calendars, so the timed loops only convert and never build inputs.
struct Sample {
    DayFields solar;
    UDate instant; // the solar day at 00:00 UTC, for ICU
    // Taken from the table's solarToLunar, so the ICU benchmarks are checked against the table.
    LunarDate lunar;
    // Derived, not returned by solarToLunar: true when the same lunar date read as an ordinary
    // month lands on another day, so the day lies in the leap month.
    bool leapMonth;
};

// The static is built on the first call, before the first benchmark's timed loop, and every
// benchmark then reads the same days.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = [] {
        // A fixed seed gives the same days on every run, so results from separate runs compare.
        std::mt19937 random(20100214);
        const Day first = makeDay(1900, 1, 31);
        // The distribution includes both ends, so any day from 1900-01-31 through 2043-12-31 can
        // be drawn.
        std::uniform_int_distribution<long> offset(0, (makeDay(2043, 12, 31) - first).count());
        std::vector<Sample> out;
        for (std::size_t i = 0; i < kCount; ++i) {
            const Day day = first + std::chrono::days{offset(random)};
            const DayFields f = fieldsOf(day);
            // This relies on every day of that range having a lunar date in the table.
            const LunarDate lunar = *solarToLunar(f.year, f.month, f.day);
            const bool leap = lunarToSolar(lunar.year, lunar.month, lunar.day, false) != day;
            out.push_back(
                {f, static_cast<UDate>(day.time_since_epoch().count()) * U_MILLIS_PER_DAY, lunar, leap});
        }
        return out;
    }();
    return all;
}

// ICU adopts the time zone it is given, hence the clone of the shared GMT zone. GMT makes the
// calendar read each midnight-UTC instant as that same day.
std::unique_ptr<icu::Calendar> dangiCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("ko_KR@calendar=dangi"), status));
    if (U_FAILURE(status)) {
        std::abort();
    }
    return calendar;
}

void BM_SolarToLunar(benchmark::State& state) {
    const auto& s = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        const DayFields& f = s[i++ & (kCount - 1)].solar;
        benchmark::DoNotOptimize(solarToLunar(f.year, f.month, f.day));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LunarToSolar(benchmark::State& state) {
    const auto& s = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        const Sample& sample = s[i++ & (kCount - 1)];
        benchmark::DoNotOptimize(
            lunarToSolar(sample.lunar.year, sample.lunar.month, sample.lunar.day, sample.leapMonth));
    }
    state.SetItemsProcessed(state.iterations());
}

// How many samples ICU converts otherwise than the table, checked before timing (ICU starts lunar month 2
// of 2017 a day late, so a few may differ).
int icuSolarToLunarMismatches(icu::Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    int mismatches = 0;
    for (const Sample& sample : samples()) {
        calendar.setTime(sample.instant, status);
        // ICU months start at 0, hence the +1. The offset 2333 maps ICU's extended year onto the
        // table's year and is undone in icuLunarToSolar.
        const bool same = calendar.get(UCAL_EXTENDED_YEAR, status) - 2333 == sample.lunar.year &&
                          calendar.get(UCAL_MONTH, status) + 1 == sample.lunar.month &&
                          calendar.get(UCAL_DATE, status) == sample.lunar.day &&
                          (calendar.get(UCAL_IS_LEAP_MONTH, status) != 0) == sample.leapMonth;
        // The status is never reset, so once an ICU call fails, every later sample also counts as
        // a mismatch.
        mismatches += same && U_SUCCESS(status) ? 0 : 1;
    }
    return mismatches;
}

UDate icuLunarToSolar(icu::Calendar& calendar, const Sample& sample, UErrorCode& status) {
    // Clearing drops the previous sample's fields and the time of day, so getTime gives midnight
    // in the calendar's GMT zone.
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, sample.lunar.year + 2333); // the Korean era
    calendar.set(UCAL_MONTH, sample.lunar.month - 1);
    calendar.set(UCAL_IS_LEAP_MONTH, sample.leapMonth ? 1 : 0);
    calendar.set(UCAL_DATE, sample.lunar.day);
    return calendar.getTime(status);
}

void BM_IcuDangiSolarToLunar(benchmark::State& state) {
    const auto& s = samples();
    const auto calendar = dangiCalendar();
    // Counted before the timed loop starts, so the check costs nothing in the figures.
    state.counters["mismatches"] = icuSolarToLunarMismatches(*calendar);
    UErrorCode status = U_ZERO_ERROR;
    std::size_t i = 0;
    for (auto _ : state) {
        calendar->setTime(s[i++ & (kCount - 1)].instant, status);
        benchmark::DoNotOptimize(calendar->get(UCAL_EXTENDED_YEAR, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_MONTH, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_DATE, status));
        benchmark::DoNotOptimize(calendar->get(UCAL_IS_LEAP_MONTH, status));
    }
    // The status is checked once after the loop, so a failure in any iteration marks the whole
    // result instead of slowing each pass.
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IcuDangiLunarToSolar(benchmark::State& state) {
    const auto& s = samples();
    const auto calendar = dangiCalendar();
    UErrorCode status = U_ZERO_ERROR;
    int mismatches = 0;
    for (const Sample& sample : s) {
        const Day day = makeDay(sample.solar.year, sample.solar.month, sample.solar.day);
        const UDate expected = static_cast<UDate>(day.time_since_epoch().count()) * U_MILLIS_PER_DAY;
        // Both values are whole milliseconds, so exact equality is a fair comparison here.
        mismatches += icuLunarToSolar(*calendar, sample, status) == expected ? 0 : 1;
    }
    state.counters["mismatches"] = mismatches;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(icuLunarToSolar(*calendar, s[i++ & (kCount - 1)], status));
    }
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU failed");
    }
    state.SetItemsProcessed(state.iterations());
}

// No unit is set, so these report in the library's default unit, nanoseconds.
BENCHMARK(BM_SolarToLunar);
BENCHMARK(BM_LunarToSolar);
BENCHMARK(BM_IcuDangiSolarToLunar);
BENCHMARK(BM_IcuDangiLunarToSolar);

} // namespace

BENCHMARK_MAIN();
