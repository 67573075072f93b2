// One conversion as the converter makes it on every key: fresh currency formatters for both codes, the
// symbols found, the rate and amount texts, the half-up result. Each iteration converts one amount; the
// keypad variant also cuts and formats the typed text first.
#include "Common/Settings/DeviceContext.hpp"
#include "Currency/CurrencyConversion.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace vantro;

const CurrencyEntry kFrom = CurrencyEntry::make("USD", "US Dollar", 1.0, PlistValue(""), "flag_us");
const CurrencyEntry kTo = CurrencyEntry::make("EUR", "Euro", 0.9343, PlistValue(""), "flag_eu");

void BM_Conversion(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale(state.range(0) == 0 ? "en_US" : "de_DE"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertCurrency(kFrom, kTo, "1,234.50"));
    }
}
BENCHMARK(BM_Conversion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_KeyPress(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US"));
    for (auto _ : state) {
        const std::string typed = cutFractionDigits("1234.567", 2);
        const std::string shown = displayAmount(typed, "USD");
        benchmark::DoNotOptimize(convertCurrency(kFrom, kTo, shown));
    }
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
