// The tip calculator's hot path: the whole screen computed again as after each key (tax, tip, split,
// rounding and the shown amounts), without a store and with one whose file is written at each key or only
// once the typing pauses.
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "NeverPausingTimers.hpp"
#include "Tips/TipsCalculator.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace vantro;

void typeBill(TipsCalculator& tips) {
    tips.loadView();
    tips.viewWillAppear();
    tips.touchInput(TipsCalculator::kAmount);
    for (const char* key : {"1", "2", "3", ".", "4", "5"}) {
        tips.pressKey(key);
    }
}

void BM_TipCalculation(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US", "America/New_York"));
    TipsCalculator tips(nullptr);
    typeBill(tips);
    for (auto _ : state) {
        tips.calculateTip();
        benchmark::DoNotOptimize(tips.totalText());
    }
}
BENCHMARK(BM_TipCalculation)->Unit(benchmark::kMicrosecond);

// Argument 0: the store's file written at each key; 1: written once the typing pauses.
void BM_TipKeyWithStore(benchmark::State& state) {
    ScopedDeviceContext context(DeviceContext::forLocale("en_US", "America/New_York"));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vantro-tips-bench.plist";
    {
        PreferenceStore store(file);
        bench::NeverPausingTimers timers;
        TipsCalculator tips(&store);
        if (state.range(0) == 1) {
            tips.setWriteScheduler(&timers);
        }
        typeBill(tips);
        for (auto _ : state) {
            tips.pressKey("5");
            tips.pressKey("B");
        }
        state.SetItemsProcessed(state.iterations() * 2);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_TipKeyWithStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
