// The currency converter's screen: the conversion title, the typed amount and the result with their
// codes, the keypad with its update key, and the two-wheel picker of favourites (flag and code) with the
// last-update line under it. "Edit" opens the arrange screen on the same favourite list. The state and
// rules live in `CurrencyConverter`; this class paints it, runs the reachability probe and the rates
// download on worker threads (the download behind the modal "Updating..." alert), and forwards touches,
// keys, timers and shakes.
#pragma once

#include "Common/Controls/ConverterDisplay.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/ShakeDetector.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/PickerView.hpp"
#include "Currency/CurrencyConverter.hpp"
#include "CurrencyUpdatingAlert.hpp"

#include <QPointer>
#include <memory>

namespace vantro::ui {

class MyNumPadView;

class CurrencyViewController : public ViewController, public PickerViewDelegate, public CurrencyUpdateView {
    Q_OBJECT

public:
    // `shakeClock` times the shakes (the system clock when empty).
    explicit CurrencyViewController(QWidget* parent = nullptr, ShakeDetector::Clock shakeClock = {});
    ~CurrencyViewController() override;

    CurrencyConverter& converter() { return *m_converter; }
    ToolScreenEffects& screenEffects() { return m_keypad->screenEffects(); }
    ShakeToClear& shakeToClear() { return m_keypad->shakeToClear(); }
    // Null until the view is built.
    MyNumPadView* numPadView() const { return m_numPad; }
    PickerView* pickerView() const { return m_picker; }
    // The "Updating..." alert while a download runs.
    CurrencyUpdatingAlert* alertViewForUpdate() const { return m_alertViewForUpdate; }
    // "Edit": the arrange screen with the favourite list.
    void settingAction();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    int numberOfComponentsInPickerView(PickerView& picker) override;
    int numberOfRowsInComponent(PickerView& picker, int component) override;
    QString titleForRow(PickerView& picker, int row, int component) override;
    bool drawRow(PickerView& picker, QPainter& painter, const QRectF& cell, int row, int component) override;
    void didSelectRow(PickerView& picker, int row, int component) override;

    void showUpdating(const std::string& message) override;
    void dismissUpdating() override;
    void runDownload(RatesFetch fetch, std::function<void(std::optional<PlistArray>)> done) override;
    void checkReachability(std::function<bool()> probe, std::function<void(bool)> answer) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    // The display panel and its texts, as drawn.
    static QRectF displayPanel();
    DisplayTexts displayTexts() const;

    KeypadToolScreen* m_keypad;
    std::unique_ptr<CurrencyConverter> m_converter;
    PickerView* m_picker = nullptr;
    MyNumPadView* m_numPad = nullptr;
    QPointer<CurrencyUpdatingAlert> m_alertViewForUpdate;
};

} // namespace vantro::ui
