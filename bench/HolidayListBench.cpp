// Holiday list screen, without the window: opening the list with the default nine nations and lunar dates
// on (read the nation list, build the engine, make the rows of the first screenful and of every row).
#include "Common/Files/PropertyList.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "HolidayCalendar/HolidayListModel.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace vantro;

class NoTimers : public OneShotScheduler {
public:
    TimerId schedule(double, std::function<void()>) override { return 1; }
    void cancel(TimerId) override {}
};

struct Folder {
    Folder() {
        std::string pattern = "/tmp/vantro-bench-XXXXXX";
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Arg: 1 = every row, 0 = the first screenful (about seven rows under the year bar).
void OpenHolidayList(benchmark::State& state) {
    ScopedDeviceContext device(DeviceContext::forLocale("ko_KR", "Asia/Seoul"));
    Folder folder;
    PreferenceStore prefs(folder.path / "preferences.plist");
    prefs.setBool("HolidayShowLunarDate", true);
    NoTimers timers;
    const std::filesystem::path data = folder.path / "holidayNations.db";
    PropertyList::writeFile(data, PlistArray{"73", "81", "79", "22", "33", "64", "36", "37", "68"});
    const bool everyRow = state.range(0) != 0;
    for (auto _ : state) {
        HolidayListModel model(data, {prefs, timers});
        model.viewDidAppear();
        std::size_t drawn = 0;
        for (std::size_t s = 0; s < model.numberOfSections() && (everyRow || drawn < 7); ++s) {
            for (std::size_t r = 0; r < model.numberOfRowsInSection(s) && (everyRow || drawn < 7); ++r) {
                benchmark::DoNotOptimize(model.cellForRow(s, r));
                ++drawn;
            }
        }
    }
}
BENCHMARK(OpenHolidayList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A nation list written by another program: Arg entries, every catalogue index over and over.
void OpenLongNationList(benchmark::State& state) {
    ScopedDeviceContext device(DeviceContext::forLocale("en_US", "UTC"));
    Folder folder;
    PreferenceStore prefs(folder.path / "preferences.plist");
    NoTimers timers;
    const std::filesystem::path data = folder.path / "holidayNations.db";
    PlistArray nations;
    for (long i = 0; i < state.range(0); ++i) {
        nations.emplace_back(std::to_string(i % 84));
    }
    for (auto _ : state) {
        state.PauseTiming();
        PropertyList::writeFile(data, nations);
        state.ResumeTiming();
        HolidayListModel model(data, {prefs, timers});
        model.viewDidAppear();
        benchmark::DoNotOptimize(model.numberOfSections());
    }
}
BENCHMARK(OpenLongNationList)->Arg(256)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
