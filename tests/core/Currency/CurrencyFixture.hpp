// Shared pieces of the currency tests: entries with a given rate and a converter on a fresh folder.
#pragma once

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Currency/CurrencyConverter.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vantro::test {

// Builds the shared pieces the currency tests use. localMoment turns a local date and clock time
// into an Instant, entry builds a CurrencyEntry whose name falls back to its code, and codes
// flattens a list to its codes. RecordingUpdateView logs each update-view call as text and runs
// downloads at once. ConverterFixture puts a PreferenceStore in a fresh TempFolder and wires it,
// RecordingEffects, that view and the reachable, rows, downloads and clock fields into the
// CurrencyServices that open hands to a new CurrencyConverter. The update timer fires only when a
// test calls fireUpdateTimer.
inline Instant localMoment(int year, int month, int day, int hour, int minute = 0) {
    // Hour and minute are added as plain seconds onto the day's start, so (2024, 7, 2, 15) is that
    // start plus 54000 seconds.
    return Instant{startOfDay(makeDay(year, month, day)).seconds + hour * 3600.0 + minute * 60.0};
}

// Rate and date are PlistValues, so tests can pass text or non-dates and check that they are kept
// as given.
inline CurrencyEntry entry(const std::string& code, PlistValue rate, PlistValue date = PlistValue(Instant{}),
                           const std::string& name = {}) {
    // An empty name becomes the code, and the flag is "flag_" plus the code, so entry("EUR", 0.9)
    // is named "EUR" with flag "flag_EUR".
    return CurrencyEntry::make(code, name.empty() ? code : name, std::move(rate), std::move(date),
                               "flag_" + code);
}

// The codes of a list, in its order.
inline std::vector<std::string> codes(const CurrencyList& list) {
    std::vector<std::string> out;
    for (const auto& e : list) {
        out.push_back(e.code());
    }
    return out;
}

// Every call appends one line to events, so tests can compare the order of show, download and
// dismiss.
class RecordingUpdateView : public CurrencyUpdateView {
public:
    void showUpdating(const std::string& message) override { events.push_back("show " + message); }
    void dismissUpdating() override { events.push_back("dismiss"); }
    void runDownload(RatesFetch fetch, std::function<void(std::optional<PlistArray>)> done) override {
        events.push_back("download");
        // The fetch runs synchronously and its result goes straight to done, so a download
        // finishes before runDownload returns.
        done(fetch());
    }
    // With `deferProbes`, probe answers wait in `pending` until the test delivers them.
    void checkReachability(std::function<bool()> probe, std::function<void(bool)> answer) override {
        if (!deferProbes) {
            answer(probe());
            return;
        }
        // The probe is not run here; it runs only when a test invokes the stored closure, so
        // reachability at delivery time is what counts.
        pending.push_back([probe = std::move(probe), answer = std::move(answer)] { answer(probe()); });
    }
    std::vector<std::string> events;
    bool deferProbes = false;
    std::vector<std::function<void()>> pending;
};

class ConverterFixture {
public:
    // folder is declared before store, so the folder exists when store's initializer builds its
    // path inside it.
    explicit ConverterFixture(const char* locale = "en_US")
        : context(DeviceContext::forLocale(locale)), store(folder / "preferences.plist") {
        store.registerDefault("kDefaultCurrencyUpdateRatesAuto", "YES"); // as the application starts
    }

    std::filesystem::path dataPath() const { return folder / CurrencyCodesData::kFileName; }

    // Each call builds a new converter over the same folder, store, effects and view.
    std::unique_ptr<CurrencyConverter> open() {
        CurrencyServices services;
        services.store = &store;
        services.effects = effects.effects();
        services.updateView = &view;
        // The lambdas capture this and read the fields on every call, so changes made after open
        // still reach the converter; the fixture must outlive it.
        services.isReachable = [this] { return reachable; };
        services.fetchRates = [this] {
            // Counts fetches so tests can tell whether a download ran; rows is returned as it
            // stands, empty by default.
            ++downloads;
            return rows;
        };
        services.clock = [this] { return clock; };
        return std::make_unique<CurrencyConverter>(dataPath(), services);
    }

    void writeList(const CurrencyList& list) {
        CurrencyCodesData data(dataPath());
        ASSERT_TRUE(data.writeDataToFile(list));
    }

    // Fires the pending update timer, as the screen's QTimer does.
    bool fireUpdateTimer(CurrencyConverter& converter) {
        // Returns false without touching the converter when no CurrencyUpdate timer is running;
        // removing the timer first lets a timer started by timerFired count as a new one.
        if (!effects.isRunning(ScreenTimer::CurrencyUpdate)) {
            return false;
        }
        effects.running.erase(ScreenTimer::CurrencyUpdate);
        converter.timerFired(ScreenTimer::CurrencyUpdate);
        return true;
    }

    TempFolder folder;
    ScopedDeviceContext context;
    PreferenceStore store;
    RecordingEffects effects;
    RecordingUpdateView view;
    bool reachable = true;
    std::optional<PlistArray> rows;
    int downloads = 0;
    // Fixed at 15:00 on 2 July 2024, local time; tests may assign it.
    Instant clock = localMoment(2024, 7, 2, 15);
};

} // namespace vantro::test
