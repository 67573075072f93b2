// Opening each registered screen as `vantro --snapshot` does, offscreen: the launcher built, the screen
// pushed and the window drawn once. The launcher's own figure is the base the tools are measured over.
// Data and preferences live in a fresh folder for the run.
#include "Common/DeclaredFonts.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/PhoneScreen.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Common/Services/QtTranslations.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace vantro::ui;

void openScreen(benchmark::State& state, const ScreenEntry* entry) {
    for (auto _ : state) {
        VantroAppDelegate delegate;
        delegate.applicationDidFinishLaunching(false);
        entry->open(*delegate.navigationController());
        QApplication::processEvents();
        benchmark::DoNotOptimize(delegate.window()->grab());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::string pattern = "/tmp/vantro-bench-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(folder / "Documents");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.string()));
    qputenv("VANTRO_DOCUMENTS", QByteArray::fromStdString((folder / "Documents").string()));

    QApplication app(argc, argv);
    fonts::useDeclaredFonts();
    loadQtTranslations();
    registerAllScreens();
    NavigationController::setAnimationsEnabled(false);
    for (const ScreenEntry& entry : ScreenRegistry::instance().entries()) {
        benchmark::RegisterBenchmark(("Open/" + entry.name.toStdString()).c_str(), openScreen, &entry)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
