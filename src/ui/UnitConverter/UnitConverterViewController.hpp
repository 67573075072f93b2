// The unit converter's screen: title line, the two-wheel unit picker, the number and result panel, the
// keypad (always on screen) and the six category buttons, all showing its `UnitConverter`.
#pragma once

#include "Common/Controls/ConverterDisplay.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Keypad/ShakeDetector.hpp"
#include "Common/Navigation/ViewController.hpp"
#include "Common/Tables/PickerView.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace vantro {
class UnitConverter;
}

namespace vantro::ui {

class MyNumPadView;

class UnitConverterViewController : public ViewController, public PickerViewDelegate {
    Q_OBJECT

public:
    // `shakeClock` times the shakes (the system clock when empty).
    explicit UnitConverterViewController(QWidget* parent = nullptr, ShakeDetector::Clock shakeClock = {});
    ~UnitConverterViewController() override;

    UnitConverter& converter() { return *m_converter; }
    ToolScreenEffects& screenEffects() { return m_keypad->screenEffects(); }
    // Null until the view is built.
    MyNumPadView* numPadView() const { return m_numPad; }
    PickerView* pickerView() const { return m_picker; }
    ShakeToClear& shakeToClear() { return m_keypad->shakeToClear(); }
    // The category button's frame in the screen's coordinates.
    static QRectF categoryButtonRect(std::size_t category);
    // The one size of the category titles: the largest (11 down to 9 points) at which each fits its button.
    double categoryCaptionSize() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    int numberOfComponentsInPickerView(PickerView& picker) override;
    int numberOfRowsInComponent(PickerView& picker, int component) override;
    QString titleForRow(PickerView& picker, int row, int component) override;
    void didSelectRow(PickerView& picker, int row, int component) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Shows the converter's category, rows and texts.
    void refresh(bool animated);
    // The enabled category button under a point, if any.
    std::optional<std::size_t> categoryButtonAt(QPointF point) const;
    // The display panel and its texts, as drawn.
    static QRectF displayPanel();
    DisplayTexts displayTexts() const;
    // The panel and the category buttons, as screen readers learn of them.
    std::vector<KeypadFieldView> accessibleFields();

    KeypadToolScreen* m_keypad;
    std::unique_ptr<UnitConverter> m_converter;
    PickerView* m_picker = nullptr;
    MyNumPadView* m_numPad = nullptr;
    std::size_t m_shownCategory = 0;
    std::optional<std::size_t> m_heldCategory; // the button held down, shown "on" until released
};

} // namespace vantro::ui
