// The period editor: start, end and cycle length with a date picker and the keypad, the estimate of the
// next period, Save and Cancel, and Delete for a recorded period. It shows its `MyGirlsDayEditor`.
#pragma once

#include "Common/Keypad/AccessibleKeypadFields.hpp"
#include "Common/Keypad/KeypadToolScreen.hpp"
#include "Common/Navigation/ViewController.hpp"

#include <QRectF>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vantro {
class MyGirlsDayEditor;
}

namespace vantro::ui {

class MyGirlsDayCalendarViewController;
class MyNumPadView;
class DatePickerView;

class MyGirlsDayEditViewController : public ViewController {
    Q_OBJECT

public:
    // `row`: the row of the history to edit; none for a new period.
    MyGirlsDayEditViewController(MyGirlsDayCalendarViewController& calendarView,
                                 std::optional<std::size_t> row, QWidget* parent = nullptr);
    ~MyGirlsDayEditViewController() override;

    MyGirlsDayEditor& editor() { return *m_editor; }
    ToolScreenEffects& screenEffects() { return m_keypad->screenEffects(); }
    // Null until the view is built.
    DatePickerView* datePickerView() const { return m_datePickerView; }
    MyNumPadView* numPad() const { return m_numPad; }

    // The frames of the three inputs (start, end, cycle) and of the Delete button.
    static QRectF inputRect(int input);
    static QRectF deleteButtonRect();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void save();
    void cancel();
    void btnDelete();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void close();
    // The three inputs' texts as shown, and everything on the screen as screen readers learn of it.
    std::array<QString, 3> inputValues() const;
    std::vector<KeypadFieldView> accessibleFields();

    MyGirlsDayCalendarViewController& m_calendarView;
    KeypadToolScreen* m_keypad;
    std::unique_ptr<MyGirlsDayEditor> m_editor;
    DatePickerView* m_datePickerView = nullptr;
    MyNumPadView* m_numPad = nullptr;
};

} // namespace vantro::ui
