// The start-date plate of the amortization page: the shared date picker (its wheels in the locale's
// order, 320 x 216 points) over a dark blue-grey plate of 320 x 256 points, with "Close Date Picker" under
// it. It rests off-screen at y 480 of the container and slides to y 160 when opened. Start dates stay
// within the years 1900 to 2100: a day picked outside them is brought back to the nearest such day.
#pragma once

#include "Common/Tables/PickerView.hpp"

#include <QDate>
#include <QWidget>
#include <functional>

namespace vantro::ui {

class DatePickerView; // not included: moc cannot read the calendar types

class LoanDatePickerPlate : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;
    static constexpr int kOpenY = 160;
    static constexpr int kClosedY = 480;

    explicit LoanDatePickerPlate(QWidget* parent = nullptr);

    // The day shown; a day outside the years of the wheel is clamped into them.
    void setDate(const QDate& day);
    QDate date() const { return m_day; }
    PickerView& picker();

    // Slides to y 160 (open) or back to y 480, in 0.3 seconds.
    void slide(bool open);
    bool isOpen() const { return m_open; }

    std::function<void(QDate)> onDateChanged; // `dateChanged:`
    std::function<void()> onClose;            // `closeDatePicker:`

private:
    DatePickerView* m_picker;
    QDate m_day;
    bool m_open = false;
};

} // namespace vantro::ui
