// Holiday engine: every catalogue entry for one year, and one country across two centuries.
#include "HolidayCalendar/NationCatalogue.hpp"
#include "HolidayCalendar/NationalHolidays.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using vantro::HolidayContext;
using vantro::NationalHolidays;

std::vector<int> allNations() {
    std::vector<int> all;
    for (int i = 0; i < vantro::holidays::kNationCount; ++i) {
        all.push_back(i);
    }
    return all;
}

// Args: 1 = sorted by date, 0 = by title; the year (2010 inside the stored Orthodox and Islamic
// tables, 2026 past them, where the Hijri calendar computes the feasts).
void AllNationsOneYear(benchmark::State& state) {
    const std::vector<int> all = allNations();
    HolidayContext context;
    context.sortWithDate = state.range(0) != 0;
    const int year = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto engine = NationalHolidays::initWithNations(all, year, context);
        benchmark::DoNotOptimize(engine);
    }
}
BENCHMARK(AllNationsOneYear)
    ->Args({1, 2010})
    ->Args({0, 2010})
    ->Args({1, 2026})
    ->Args({0, 2026})
    ->Unit(benchmark::kMicrosecond);

// Arg: catalogue index (81 USA, 64 Republic of Korea with lunar rows, 23 Germany).
void OneNation1900To2100(benchmark::State& state) {
    const std::vector<int> one = {static_cast<int>(state.range(0))};
    for (auto _ : state) {
        for (int year = 1900; year <= 2100; ++year) {
            auto engine = NationalHolidays::initWithNations(one, year);
            benchmark::DoNotOptimize(engine);
        }
    }
}
BENCHMARK(OneNation1900To2100)->Arg(81)->Arg(64)->Arg(23)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
