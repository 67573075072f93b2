/*
 * Drives the currency screen, a keypad tool whose typed amount, two picker columns over the
 * favourite list and rate updates all feed one conversion. The constructor reads the favourites
 * and the preferences. viewWillAppear restores the chosen codes and amount, and may start an
 * automatic update. An update runs from a reachability check to startUpdate, then a CurrencyUpdate
 * timer, the download and finishUpdate. m_pending tells the timer which step comes next, and
 * m_updating stops a second update from starting. m_alert remembers which alert is open so its
 * button answer reaches the right handler. Every change to the amount or the rows ends in
 * calculateCurrencyFromIndex.
 */
#include "CurrencyConverter.hpp"

#include "Common/Settings/AppPreferenceKeys.hpp"
#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Text/Formatters.hpp"
#include "Common/Text/StringTable.hpp"
#include "CurrencyConversion.hpp"
#include "CurrencyRates.hpp"

namespace vantro {
namespace {

constexpr const char* kUpdatingMessage = "Updating...";

} // namespace

CurrencyConverter::CurrencyConverter(std::optional<std::filesystem::path> dataPath, CurrencyServices services)
    : KeypadTool(services.effects, {.useUpdate = true, .autoDeleteDot = true}, std::nullopt,
                 services.shakeClock),
      m_dataPath(std::move(dataPath)), m_services(std::move(services)), m_prefs(m_services.store),
      m_data(m_dataPath), m_numberField("0") {
    // The keypad writes into m_numberField, which the keypad callbacks below read back.
    numPad().setReceiver(&m_numberField);
    readDataFromFile();
    m_prefs.registerDefaults();
    // Defaults are registered before the last update date is read from the preferences.
    m_lastUpdateDate = m_prefs.lastUpdate();
}

std::string CurrencyConverter::title() const {
    return StringTable::lookup("Currency");
}

Instant CurrencyConverter::now() const {
    return m_services.clock ? m_services.clock() : vantro::now();
}

void CurrencyConverter::whenReachabilityKnown(std::function<void(bool)> then) {
    // Without a probe the network counts as unreachable, so any update request ends in the network
    // alert.
    std::function<bool()> probe = m_services.isReachable ? m_services.isReachable : [] { return false; };
    if (m_services.updateView != nullptr) {
        // With an update view, `then` may run later. Without one, it runs before this method
        // returns.
        m_services.updateView->checkReachability(std::move(probe), std::move(then));
    } else {
        then(probe());
    }
}

// --- lifecycle ---

void CurrencyConverter::readDataFromFile() {
    const CurrencyCatalogue catalogue =
        m_services.catalogue ? m_services.catalogue() : CurrencyCatalogue::load();
    m_myFavoriteCodes = m_data.readDataFromFile(catalogue, DeviceContext::current().currencyCode);
}

bool CurrencyConverter::writeDataToFile() {
    return m_data.writeDataToFile(m_myFavoriteCodes);
}

void CurrencyConverter::viewWillAppear() {
    // This writes the list only if it differs from what the file last held, since m_data skips an
    // unchanged list.
    writeDataToFile();
    // A stored code that is no longer among the favourites falls back to row 0.
    m_rowFrom = indexOfCurrency(m_myFavoriteCodes, m_prefs.convertFrom()).value_or(0);
    m_rowTo = indexOfCurrency(m_myFavoriteCodes, m_prefs.convertTo()).value_or(0);
    // The amount as typed is kept in plain digits: shown from it, it reads the same after a change of
    // region (the stored shown text "1,234.50" would read as 1.23 in de_DE).
    m_number = m_prefs.conversionRawValue();
    // When no raw value is stored, the stored shown text is used instead.
    m_numberField.setText(m_number.empty() ? m_prefs.conversionValue() : displayAmount(m_number, fromCode()));
    m_onScreen = true;
    // This reformats m_numberField from the conversion and fills in the result.
    calculateCurrencyFromIndex(m_rowFrom, m_rowTo);
    // An automatic update needs the setting on, no update running, and a fetcher.
    if (m_prefs.updateRatesAuto() && !m_updating && m_services.fetchRates) {
        whenReachabilityKnown([this](bool isReachable) {
            // The answer may come after the screen has gone: nothing starts then.
            if (isReachable && m_onScreen && checkNeedsUpdateRates()) {
                // Both the reachability answer and the age of the rates are checked again inside
                // the callback, because either may have changed by the time it runs.
                startUpdate(isReachable);
            }
        });
    }
}

void CurrencyConverter::viewDidAppear() {
    displayUpdateTimeInNavigationTitle();
    shake().startListening(m_services.store != nullptr &&
                           m_services.store->boolForKey(kDefaultUseShakeToAllClear));
}

void CurrencyConverter::viewWillDisappear() {
    m_onScreen = false;
    shake().stopListening();
}

// --- rates ---

bool CurrencyConverter::checkNeedsUpdateRates() const {
    // Uses the injected clock when one is set, through now().
    return vantro::checkNeedsUpdateRates(m_myFavoriteCodes, now());
}

void CurrencyConverter::updateAllRatesByRequestStarts() {
    whenReachabilityKnown([this](bool isReachable) { startUpdate(isReachable); });
}

void CurrencyConverter::startUpdate(bool isReachable) {
    if (!isReachable) {
        alertNetworkNotAvailable();
        return;
    }
    // A second request while an update runs is dropped without any message.
    if (m_updating) {
        return;
    }
    m_updating = true;
    if (m_services.updateView != nullptr) {
        m_services.updateView->showUpdating(StringTable::lookup(kUpdatingMessage));
    }
    m_pending = Pending::Download;
    // The download is deferred to the timer so the updating message can show first. m_pending
    // tells timerFired to download.
    m_services.effects.startTimer(ScreenTimer::CurrencyUpdate, kDownloadDelay, false);
}

void CurrencyConverter::updateAllRatesByRequestMain() {
    m_pending = Pending::None;
    m_updating = true;
    RatesFetch fetch =
        m_services.fetchRates ? m_services.fetchRates : RatesFetch([] { return std::nullopt; });
    if (m_services.updateView != nullptr) {
        m_services.updateView->runDownload(std::move(fetch),
                                           [this](std::optional<PlistArray> rows) { finishUpdate(rows); });
    } else {
        finishUpdate(fetch());
    }
}

std::size_t CurrencyConverter::finishUpdate(const std::optional<PlistArray>& rows) {
    std::size_t applied = 0;
    if (rows) {
        const Instant moment = now();
        applied = applyRates(m_myFavoriteCodes, *rows, moment);
        // The time is recorded and the list written only when at least one row applied. An empty
        // or missing answer leaves the last update date and the file unchanged.
        if (applied > 0) {
            m_lastUpdateDate = moment;
            m_prefs.setLastUpdate(moment);
            displayUpdateTimeInNavigationTitle();
            writeDataToFile();
        }
    }
    // The flag is cleared on every path, so a failed download does not block later updates.
    m_updating = false;
    if (m_services.updateView != nullptr) {
        m_services.updateView->dismissUpdating();
    }
    // The conversion is recomputed either way, so the result reflects the new rates or the
    // unchanged ones.
    calculateCurrencyFromIndex(m_rowFrom, m_rowTo);
    return applied;
}

void CurrencyConverter::alertNetworkNotAvailable() {
    m_alert = ShownAlert::Network;
    if (m_services.effects.alerts != nullptr) {
        m_services.effects.alerts->showAlert({StringTable::lookup("Currency"),
                                              StringTable::lookup("Network is not available."),
                                              StringTable::lookup("OK"),
                                              {}});
    }
}

void CurrencyConverter::scheduleStart() {
    m_pending = Pending::Start;
    m_services.effects.startTimer(ScreenTimer::CurrencyUpdate, kRequestDelay, false);
}

void CurrencyConverter::timerFired(ScreenTimer timer) {
    if (timer != ScreenTimer::CurrencyUpdate) {
        KeypadTool::timerFired(timer);
        return;
    }
    // exchange clears m_pending before acting, so a repeated firing does nothing and a step
    // scheduled during the action is not overwritten.
    const Pending pending = std::exchange(m_pending, Pending::None);
    if (pending == Pending::Download) {
        updateAllRatesByRequestMain();
    } else if (pending == Pending::Start) {
        updateAllRatesByRequestStarts();
    }
}

void CurrencyConverter::alertViewClickedButtonAtIndex(int index) {
    const ShownAlert alert = std::exchange(m_alert, ShownAlert::None);
    // Only "Update Again" (index 0) of the all-updated alert acts. It schedules a start that goes
    // to startUpdate without checking whether the rates are due.
    if (alert == ShownAlert::AllUpdated && index == 0) {
        scheduleStart();
    }
}

void CurrencyConverter::displayUpdateTimeInNavigationTitle() {
    m_updateDateLabel = StringTable::lookup("Last update:") + ' ' +
                        DateFormatter::mediumDateShortTime().format(m_lastUpdateDate);
}

// --- conversion ---

void CurrencyConverter::calculateCurrencyFromIndex(std::size_t from, std::size_t to) {
    // Indexes out of range, such as both 0 on an empty list, clear the texts instead of reading
    // past the end.
    if (from >= m_myFavoriteCodes.size() || to >= m_myFavoriteCodes.size()) {
        m_resultField.clear();
        m_fromCurrency.clear();
        m_toCurrency.clear();
        m_currencyTitle.clear();
        return;
    }
    const CurrencyEntry& fromEntry = m_myFavoriteCodes[from];
    const CurrencyEntry& toEntry = m_myFavoriteCodes[to];
    // The conversion reads back the shown text, and writing conversion.amount into the field
    // normalises it.
    const CurrencyConversion conversion = convertCurrency(fromEntry, toEntry, m_numberField.text());
    m_currencyTitle = conversion.title;
    m_numberField.setText(conversion.amount);
    m_resultField = conversion.result;
    m_fromCurrency = fromEntry.code();
    m_toCurrency = toEntry.code();
}

// --- picker ---

std::size_t CurrencyConverter::numberOfRowsInComponent(int component) const {
    // Columns 0 and 1 both list every favourite, and any other component has no rows.
    return component == 0 || component == 1 ? m_myFavoriteCodes.size() : 0;
}

std::string CurrencyConverter::titleForRow(std::size_t row, int component) const {
    return row < numberOfRowsInComponent(component) ? m_myFavoriteCodes[row].name() : std::string();
}

std::string CurrencyConverter::flagImageForRow(std::size_t row) const {
    return row < m_myFavoriteCodes.size() ? m_myFavoriteCodes[row].flag() + ".png" : std::string();
}

void CurrencyConverter::pickerDidSelectRow(std::size_t row, int component) {
    if (row >= numberOfRowsInComponent(component)) {
        return;
    }
    (component == 0 ? m_rowFrom : m_rowTo) = row;
    calculateCurrencyFromIndex(m_rowFrom, m_rowTo);
    // Codes are stored rather than rows, so a reordered list still selects the same currencies.
    m_prefs.setCodes(m_myFavoriteCodes[m_rowFrom].code(), m_myFavoriteCodes[m_rowTo].code());
    preferencesChanged();
}

// --- keypad ---

std::string CurrencyConverter::fromCode() const {
    return m_rowFrom < m_myFavoriteCodes.size() ? m_myFavoriteCodes[m_rowFrom].code() : std::string();
}

void CurrencyConverter::willCareInput(NumPadModel& /*numPad*/) {
    // Before editing starts, the field shows the raw typed text, so the keypad edits "1234.5"
    // rather than "1,234.50".
    m_numberField.setText(m_number);
}

void CurrencyConverter::keyPressed(NumPadModel& /*numPad*/) {
    const std::string code = fromCode();
    const int digits = currencyFractionDigits(code);
    // The text is cut to the from-currency's digits. For example, "12.345" becomes "12.34" for
    // USD, and "12.3" becomes "12." for JPY.
    m_number = cutFractionDigits(m_numberField.text(), digits);
    m_numberField.setText(displayAmount(m_number, code));
    // Both the shown and the raw text are stored, and viewWillAppear prefers the raw one.
    m_prefs.setConversion(m_numberField.text(), m_number);
    preferencesChanged();
    calculateCurrencyFromIndex(m_rowFrom, m_rowTo);
}

void CurrencyConverter::dataChanged(NumPadModel& /*numPad*/) {
    calculateCurrencyFromIndex(m_rowFrom, m_rowTo);
}

void CurrencyConverter::commitUpdate(NumPadModel& /*numPad*/) {
    // Without a fetcher, the update key only shows the not-set-up alert and returns.
    if (!m_services.fetchRates) {
        m_alert = ShownAlert::ServerNotSetUp;
        if (m_services.effects.alerts != nullptr) {
            m_services.effects.alerts->showAlert({StringTable::lookup("Currency"),
                                                  StringTable::lookup("RatesServerNotSetUp", "common"),
                                                  StringTable::lookup("OK"),
                                                  {}});
        }
        return;
    }
    whenReachabilityKnown([this](bool isReachable) { updateKeyAnswered(isReachable); });
}

void CurrencyConverter::updateKeyAnswered(bool isReachable) {
    if (!isReachable) {
        alertNetworkNotAvailable();
        return;
    }
    // When the rates are due, an update is scheduled. Otherwise the alert says all rates are
    // updated and offers to update again.
    if (checkNeedsUpdateRates()) {
        scheduleStart();
        return;
    }
    m_alert = ShownAlert::AllUpdated;
    if (m_services.effects.alerts != nullptr) {
        m_services.effects.alerts->showAlert({StringTable::lookup("Currency"),
                                              StringTable::lookup("All exchange rates have been updated!"),
                                              StringTable::lookup("Update Again"),
                                              {StringTable::lookup("OK")}});
    }
}

// --- shake ---

void CurrencyConverter::clearInput() {
    // The amount is reset to "0" and keyPressed is run, so the field, the preferences and the
    // result refresh just as after a key press.
    m_numberField.setText("0");
    m_number = "0";
    keyPressed(numPad());
}

} // namespace vantro
