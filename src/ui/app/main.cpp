// vantro: the phone screen in a window, or one screen rendered to a PNG file.
//
//   vantro [--scale F] [--locale L] [--documents DIR] [--sensor-replay FILE]
//   vantro --snapshot SCREEN --out FILE.png [--locale L] [--documents DIR] [--scale F]
//   vantro --list-screens | --measure-startup | --help | --version
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/DeclaredFonts.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Common/Services/Accelerometer.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Services/QtTranslations.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "DeskWindow.hpp"
#include "HomeScreen/VantroAppDelegate.hpp"
#include "ScratchUserData.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

// Holds the command line as parsed; an empty string means the option was not given. scale stays 0
// unless --scale passed its range check.
struct Options {
    std::string snapshot;
    std::string out;
    std::string locale;
    std::string documents;
    std::string sensorReplay;
    double scale = 0;
    bool listScreens = false;
    bool measureStartup = false;
    bool help = false;
    bool version = false;
};

// Writes the usage text to stdout for --help and to stderr after a parse error.
void usage(FILE* to) {
    std::fputs(
        "usage: vantro [--scale F] [--locale L] [--documents DIR] [--sensor-replay FILE]\n"
        "       vantro --snapshot SCREEN --out FILE.png [--locale L] [--documents DIR] [--scale F]\n"
        "       vantro --list-screens | --measure-startup | --help | --version\n"
        "\n"
        "  --scale F             draw the screen F times larger (0.25 to 8); the window starts at that\n"
        "                        size, and resizing it scales the screen to fit (F11: full screen)\n"
        "  --locale L            run as if the device's locale were L (de_DE, ko_KR ...): language,\n"
        "                        region, currency and number style; default: LC_ALL / LANG\n"
        "  --documents DIR       the folder of the user's data files (a relative one within the\n"
        "                        working directory); default: $VANTRO_DOCUMENTS,\n"
        "                        else $XDG_DATA_HOME/vantro-lite/Documents\n"
        "  --sensor-replay FILE  feed the accelerometer from FILE, always in place of a sensor: one\n"
        "                        sample per line, \"SECONDS X Y Z\" (seconds from the start, acceleration\n"
        "                        in g; level and at rest: 0 0 0 -1), '#' starts a comment; without a\n"
        "                        sensor or replay, Ctrl+Shift+arrows tilt and Ctrl+Shift+S shakes\n"
        "  --snapshot SCREEN     render SCREEN offscreen into the PNG file given by --out, then exit;\n"
        "                        it shows your data but works on a copy, so nothing of yours changes\n"
        "  --out FILE.png        where --snapshot writes\n"
        "  --list-screens        print the names --snapshot takes\n"
        "  --measure-startup     print the milliseconds to the launcher's first paint and the peak\n"
        "                        memory (offscreen)\n"
        "  --help                print this text\n"
        "  --version             print the version\n"
        "\n"
        "Example: vantro --snapshot launcher --out launcher.png --locale de_DE --scale 2\n",
        to);
}

// Walks the arguments once; a repeated option keeps its last value. Returns false on the first
// unknown argument or bad value, and main then prints usage and exits with 2.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value whatever it looks like, so "--out --help" sets out
        // to "--help"; it fails only when the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vantro: %s needs a value\n", arg.c_str());
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--snapshot") {
            if (!value(o.snapshot))
                return false;
        } else if (arg == "--out") {
            if (!value(o.out))
                return false;
        } else if (arg == "--locale") {
            if (!value(o.locale))
                return false;
        } else if (arg == "--documents") {
            if (!value(o.documents))
                return false;
        } else if (arg == "--sensor-replay") {
            if (!value(o.sensorReplay))
                return false;
        } else if (arg == "--scale") {
            std::string s;
            if (!value(s))
                return false;
            char* end = nullptr;
            o.scale = std::strtod(s.c_str(), &end);
            // The whole text must be a number in range: "2x" stops strtod at 'x' and is refused,
            // "0.1" is out of range, and a NaN fails both comparisons, so the negated range test
            // refuses it too.
            if (end == s.c_str() || *end != '\0' || !(o.scale >= 0.25 && o.scale <= 8)) {
                std::fprintf(stderr, "vantro: --scale takes a factor between 0.25 and 8, not '%s'\n",
                             s.c_str());
                return false;
            }
        } else if (arg == "--measure-startup") {
            o.measureStartup = true;
        } else if (arg == "--list-screens") {
            o.listScreens = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else {
            std::fprintf(stderr, "vantro: unknown argument '%s'\n", arg.c_str());
            return false;
        }
    }
    // Checked after the loop, so --out may come before or after --snapshot.
    if (!o.snapshot.empty() && o.out.empty()) {
        std::fprintf(stderr, "vantro: --snapshot needs --out FILE.png\n");
        return false;
    }
    return true;
}

// From the kernel's record of when this process started (clock ticks since boot) to now.
double millisecondsSinceProcessStart() {
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (stat == nullptr) {
        return -1;
    }
    // Zero-filled and read to one byte short of its size, so the text always ends in a NUL for
    // strrchr and sscanf.
    char buffer[1024] = {};
    const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    const char* fields = std::strrchr(buffer, ')'); // the command name may hold spaces
    if (fields == nullptr || length == 0) {
        return -1;
    }
    // Field 22 (starttime) counted after the name: fields 3.. follow ") ".
    unsigned long long start = 0;
    const char* p = fields + 2;
    // Starting at field 3, each of the 19 passes skips one space, leaving p on field 22; a line
    // with too few fields ends with p null and -1 is returned.
    for (int field = 3; field < 22 && p != nullptr; ++field) {
        p = std::strchr(p, ' ');
        if (p != nullptr) {
            ++p;
        }
    }
    if (p == nullptr || std::sscanf(p, "%llu", &start) != 1) {
        return -1;
    }
    timespec now{};
    // Both times count from boot, so starttime in ticks divided by _SC_CLK_TCK is comparable: 250
    // ticks at 100 per second is 2500 ms after boot.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(start) * 1e3 / ticks;
}

// On Linux getrusage reports ru_maxrss in kilobytes, the unit printed as peak-rss-kb.
long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An explicitly chosen Qt platform, such as offscreen, counts as a display; empty variables count
// as unset.
bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        usage(stderr);
        return 2;
    }
    if (options.help) {
        usage(stdout);
        return 0;
    }
    if (options.version) {
        std::printf("vantro %s\n", VANTRO_VERSION);
        return 0;
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Snapshots, the screen list and the startup measurement never open a window, so they run on
    // Qt's offscreen platform and need no DISPLAY.
    const bool offscreen = !options.snapshot.empty() || options.listScreens || options.measureStartup;
    if (offscreen) {
        // Must be set before QApplication is constructed, because Qt picks its platform plugin
        // then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!hasDisplay()) {
        std::fprintf(stderr, "vantro: no display to open a window on (DISPLAY is unset); render a screen "
                             "instead with: vantro --snapshot launcher --out launcher.png\n");
        return 1;
    }
    if (options.scale > 0 && offscreen) {
        // A rendered screen is drawn at the scale; the window scales the screen itself.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    }
    if (!options.locale.empty()) {
        // Only the locale changes; the time zone is carried over from the current device context.
        vantro::DeviceContext::setCurrent(
            vantro::DeviceContext::forLocale(options.locale, vantro::DeviceContext::current().timeZone));
    }
    if (!options.documents.empty()) {
        // As any path on a command line, a relative folder lies in the working directory.
        std::error_code error;
        // If the path cannot be made absolute, the text is passed on as given rather than dropped.
        const std::filesystem::path folder = std::filesystem::absolute(options.documents, error);
        qputenv("VANTRO_DOCUMENTS", QByteArray::fromStdString(error ? options.documents : folder.string()));
    }

    // A rendered screen shows the user's data but never changes it: screens save as they open.
    std::optional<vantro::ui::ScratchUserData> scratch;
    if (!options.snapshot.empty()) {
        // Made before QApplication and the screens exist; it lives until main returns, since the
        // optional is declared in main's scope.
        scratch.emplace();
        if (scratch->folder().empty()) {
            std::fprintf(stderr, "vantro: cannot make a scratch folder for the snapshot\n");
            return 1;
        }
    }

    // Constructed only after the environment variables above are set, since Qt reads them at
    // construction.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantro Lite"));
    vantro::ui::fonts::useDeclaredFonts();
    vantro::ui::loadQtTranslations();
    // Must precede the --list-screens output and the snapshot lookup, which both read the registry
    // these calls fill.
    vantro::ui::registerAllScreens();

    if (options.listScreens) {
        for (const auto& entry : vantro::ui::ScreenRegistry::instance().entries()) {
            std::printf("%-20s %s\n", entry.name.toUtf8().constData(),
                        entry.description.toUtf8().constData());
        }
        return 0;
    }

    // A replay file that cannot be loaded ends the run with 2 and the loader's message, rather
    // than falling back to the keyboard tilt.
    if (!options.sensorReplay.empty()) {
        QString error;
        if (!vantro::ui::Accelerometer::shared().loadReplay(QString::fromStdString(options.sensorReplay),
                                                            &error)) {
            std::fprintf(stderr, "vantro: %s\n", error.toUtf8().constData());
            return 2;
        }
    }

    vantro::ui::VantroAppDelegate delegate;
    if (options.measureStartup) {
        // Animations are off so the launcher is drawn in its final state by the single grab that
        // follows.
        vantro::ui::NavigationController::setAnimationsEnabled(false);
        delegate.applicationDidFinishLaunching(false);
        // The first paint of the launcher: the whole screen rendered once.
        (void)delegate.window()->grab();
        // In-main time counts from the QElapsedTimer started after parsing, while the first
        // printed figure counts from process start as the kernel records it; -1 there means /proc
        // could not be read.
        const double inMain = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
        std::printf("startup-to-first-paint-ms %.0f\nin-main-ms %.1f\npeak-rss-kb %ld\n",
                    millisecondsSinceProcessStart(), inMain, peakResidentKilobytes());
        return 0;
    }
    if (!options.snapshot.empty()) {
        const auto* entry =
            vantro::ui::ScreenRegistry::instance().find(QString::fromStdString(options.snapshot));
        if (entry == nullptr) {
            std::fprintf(stderr, "vantro: unknown screen '%s' (see --list-screens)\n",
                         options.snapshot.c_str());
            return 2;
        }
        // Animations are off so the opened screen is already in place, not mid-transition, when
        // the window is grabbed.
        vantro::ui::NavigationController::setAnimationsEnabled(false);
        delegate.applicationDidFinishLaunching(false);
        entry->open(*delegate.navigationController());
        // Lets queued layout and paint events run once so the grab shows the opened screen.
        QApplication::processEvents();
        const QPixmap image = delegate.window()->grab();
        if (!image.save(QString::fromStdString(options.out), "PNG")) {
            std::fprintf(stderr, "vantro: cannot write '%s'\n", options.out.c_str());
            return 1;
        }
        return 0;
    }
    delegate.applicationDidFinishLaunching(false);
    // The desk window wraps the delegate's window, with the preferences and the --scale factor;
    // scale is 0 when the option was not given.
    vantro::ui::DeskWindow window(*delegate.window(), vantro::ui::AppServices::preferences(), options.scale);
    window.show();
    return QApplication::exec();
}
