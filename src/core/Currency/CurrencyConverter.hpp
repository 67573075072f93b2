// The currency converter: the favourite list, the two wheels, the typed amount, the conversion and the
// rates download behind `CurrencyViewController`.
//
// Lifecycle: created → `viewWillAppear` (writes the list, restores the wheels and the amount, may start
// an automatic update, converts) → `viewDidAppear` (the last-update line, shake detection) →
// `viewWillDisappear`. The arrange and add screens edit `myFavoriteCodes()` in place while the converter
// is hidden.
//
// A download: `updateAllRatesByRequestStarts` shows "Updating..." and waits 0.1 s (the screen's
// `CurrencyUpdate` timer), then `updateAllRatesByRequestMain` fetches — through the screen's
// `CurrencyUpdateView`, which runs the fetch off the main thread while its alert blocks input — and
// `finishUpdate` applies the rates, saves, closes the alert and converts again. Without a view the
// fetch runs at once (the command line, tests).
//
//     CurrencyConverter converter(documentPath(CurrencyCodesData::kFileName), services);
//     converter.viewWillAppear();
//     converter.pressKey("1"); converter.pressKey("0"); converter.pressKey("0");
//     converter.resultField();             // "71.20" for USD → EUR at 0.712
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/PropertyList.hpp"
#include "Common/Keypad/KeypadTool.hpp"
#include "CurrencyCatalogue.hpp"
#include "CurrencyCodesData.hpp"
#include "CurrencyEntry.hpp"
#include "CurrencyPreferences.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vantro {

class PreferenceStore;

using RatesFetch = std::function<std::optional<PlistArray>()>;

// The screen side of a download.
class CurrencyUpdateView {
public:
    virtual ~CurrencyUpdateView() = default;
    // The modal alert without title or buttons (and the network-activity indicator), until dismissed.
    virtual void showUpdating(const std::string& message) = 0;
    virtual void dismissUpdating() = 0;
    // Runs `fetch` away from the main thread, then `done` with its answer on the main thread.
    virtual void runDownload(RatesFetch fetch, std::function<void(std::optional<PlistArray>)> done) = 0;
    // Runs the reachability `probe` (which may wait for its time-out), then `answer` with its result on
    // the main thread; at once by default.
    virtual void checkReachability(std::function<bool()> probe, std::function<void(bool)> answer) {
        answer(probe());
    }
};

struct CurrencyServices {
    PreferenceStore* store = nullptr;
    ScreenEffects effects;
    CurrencyUpdateView* updateView = nullptr;
    // Whether the network is reachable; never when empty.
    std::function<bool()> isReachable;
    // Downloads the rates rows. Empty when no rates server is set up: no automatic update starts, and
    // the update key says that the server is not set up.
    RatesFetch fetchRates;
    // The current moment; the system clock when empty.
    std::function<Instant()> clock;
    ShakeDetector::Clock shakeClock;
    // The catalogue; the application's when empty.
    std::function<CurrencyCatalogue()> catalogue;
};

class CurrencyConverter final : public KeypadTool {
public:
    static constexpr double kDownloadDelay = 0.1;
    static constexpr double kRequestDelay = 0.2;

    // Registers the defaults and reads the list (the first-run list when there is none).
    CurrencyConverter(std::optional<std::filesystem::path> dataPath, CurrencyServices services);
    CurrencyConverter(const CurrencyConverter&) = delete;
    CurrencyConverter& operator=(const CurrencyConverter&) = delete;

    std::string title() const; // "Currency"

    // --- lifecycle ---
    void readDataFromFile();
    bool writeDataToFile();
    void viewWillAppear();
    void viewDidAppear();
    void viewWillDisappear();

    // --- rates ---
    bool checkNeedsUpdateRates() const;
    void updateAllRatesByRequestStarts();
    void updateAllRatesByRequestMain();
    // Applies a download's answer (none: it failed); returns how many entries got a new rate.
    std::size_t finishUpdate(const std::optional<PlistArray>& rows);
    bool isUpdating() const { return m_updating; }
    void alertNetworkNotAvailable();
    void timerFired(ScreenTimer timer) override;
    void alertViewClickedButtonAtIndex(int index);
    void alertButtonPressed(int index) override { alertViewClickedButtonAtIndex(index); }
    void displayUpdateTimeInNavigationTitle();

    // --- conversion ---
    void calculateCurrencyFromIndex(std::size_t from, std::size_t to);

    // --- picker ---
    static constexpr int numberOfComponentsInPickerView() { return 2; }
    std::size_t numberOfRowsInComponent(int component) const;
    std::string titleForRow(std::size_t row, int component) const;
    void pickerDidSelectRow(std::size_t row, int component);

    // --- keypad ---
    void willCareInput(NumPadModel& numPad) override;
    void keyPressed(NumPadModel& numPad) override;
    void dataChanged(NumPadModel& numPad) override;
    void commitUpdate(NumPadModel& numPad) override;

    // --- shake ---
    void clearInput(); // what a shake does after the erase sound
    void clearByShake() override { clearInput(); }
    std::string mainResult() const override { return m_resultField; }

    // --- state ---
    CurrencyList& myFavoriteCodes() { return m_myFavoriteCodes; }
    const CurrencyList& myFavoriteCodes() const { return m_myFavoriteCodes; }
    std::size_t rowFrom() const { return m_rowFrom; }
    std::size_t rowTo() const { return m_rowTo; }
    const std::string& number() const { return m_number; }
    std::string numberField() const { return m_numberField.text(); }
    const std::string& resultField() const { return m_resultField; }
    const std::string& fromCurrency() const { return m_fromCurrency; }
    const std::string& toCurrency() const { return m_toCurrency; }
    const std::string& currencyTitle() const { return m_currencyTitle; }
    Instant lastUpdateDate() const { return m_lastUpdateDate; }
    const std::string& updateDateLabel() const { return m_updateDateLabel; }
    // The flag picture of a row ("flag_us.png"); empty out of range.
    std::string flagImageForRow(std::size_t row) const;

protected:
    // The chosen codes and the typed amount, once the typing or the picker pauses.
    void writePreferences() override { m_prefs.save(); }

private:
    enum class Pending { None, Start, Download };
    enum class ShownAlert { None, Network, ServerNotSetUp, AllUpdated };

    Instant now() const;
    // Calls `then` with whether the network is reachable, through the update view when there is one.
    void whenReachabilityKnown(std::function<void(bool)> then);
    void startUpdate(bool isReachable);
    void updateKeyAnswered(bool isReachable);
    void scheduleStart();
    std::string fromCode() const;

    std::optional<std::filesystem::path> m_dataPath;
    CurrencyServices m_services;
    CurrencyPreferences m_prefs;
    CurrencyCodesData m_data;
    NumPadText m_numberField;
    CurrencyList m_myFavoriteCodes;
    std::size_t m_rowFrom = 0;
    std::size_t m_rowTo = 0;
    std::string m_number = "0";
    std::string m_resultField;
    std::string m_fromCurrency;
    std::string m_toCurrency;
    std::string m_currencyTitle;
    Instant m_lastUpdateDate;
    std::string m_updateDateLabel;
    Pending m_pending = Pending::None;
    ShownAlert m_alert = ShownAlert::None;
    bool m_updating = false;
    bool m_onScreen = false;
};

} // namespace vantro
