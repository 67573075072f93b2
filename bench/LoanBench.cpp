// The loan calculator's hot paths: the report's schedule text for the longest term (1200 months), and a
// whole amortization page computed again as after each key, without a store and with one whose file is
// written at each key or only once the typing pauses.
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "LoanCalculator/LoanCalculatorPage.hpp"
#include "LoanCalculator/LoanSchedule.hpp"
#include "NeverPausingTimers.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace vantro;

void BM_ScheduleText1200Months(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US", "America/New_York"));
    LoanScheduleInput input;
    input.startDate = startOfDay(makeDay(2010, 1, 31));
    input.principal = 250000;
    input.interestPerMonth = monthlyRate(6.5);
    input.numberOfMonth = 1200;
    input.monthlyPayment = monthlyPayment(input.principal, input.interestPerMonth, 1200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(loanScheduleText(input));
    }
}
BENCHMARK(BM_ScheduleText1200Months)->Unit(benchmark::kMillisecond);

void BM_PageComputationPerKey(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US", "America/New_York"));
    LoanCalculatorPage page(LoanCalculatorPage::kAmortization, nullptr);
    page.loadView();
    page.typeText(LoanField::Amount, "250000");
    page.typeText(LoanField::AnnualInterestRate, "6.5");
    page.typeText(LoanField::TermYear, "30");
    page.typeText(LoanField::Amount, "250000");
    for (auto _ : state) {
        // One key on the amount field: the page's precision, formatting and computation.
        page.pressKey("5");
        page.pressKey("B");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PageComputationPerKey)->Unit(benchmark::kMicrosecond);

// Argument 0: the store's file written at each key; 1: written once the typing pauses.
void BM_PageKeyWithStore(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US", "America/New_York"));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantro-loan-bench.plist";
    PreferenceStore store(file);
    bench::NeverPausingTimers timers;
    LoanCalculatorPage page(LoanCalculatorPage::kAmortization, &store);
    if (state.range(0) == 1) {
        page.setWriteScheduler(&timers);
    }
    page.loadView();
    page.typeText(LoanField::Amount, "250000");
    for (auto _ : state) {
        page.pressKey("5");
        page.pressKey("B");
    }
    state.SetItemsProcessed(state.iterations() * 2);
    std::filesystem::remove(file);
}
BENCHMARK(BM_PageKeyWithStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
