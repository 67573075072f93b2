// A date picker like the phone's: three wheels of day, month and year (years 1 to 9999) in the order the
// device's locale writes a date, on `PickerView`. A day the chosen month does not have rolls back to the
// month's last day, as the phone's picker does. A change made by the user is told to `onDateChanged` once
// the wheels settle; `setDate` from code is not. Page Up and Page Down go a month back or on from the day
// wheel, a year from the month wheel and ten years from the year wheel.
//
//     auto* picker = new DatePickerView(this);
//     picker->setDate(makeDay(2010, 1, 1), false);
//     picker->onDateChanged = [](Day day) { ... };
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Calendar/DateWheels.hpp"
#include "PickerView.hpp"

#include <functional>

namespace vantro::ui {

// No Q_OBJECT: moc cannot read the calendar types, so the change goes to a callback.
class DatePickerView : public PickerView, public PickerViewDelegate {
public:
    explicit DatePickerView(QWidget* parent = nullptr);

    Day date() const { return m_date; }
    // Days outside the years 1 to 9999 are clamped to them.
    void setDate(Day day, bool animated);
    // The wheel showing a field.
    int componentOf(DateWheels::Field field) const;

    int numberOfComponentsInPickerView(PickerView& picker) override;
    int numberOfRowsInComponent(PickerView& picker, int component) override;
    QString titleForRow(PickerView& picker, int row, int component) override;
    void didSelectRow(PickerView& picker, int row, int component) override;

    std::function<void(Day)> onDateChanged;

protected:
    void pageComponent(int component, int direction) override;

private:
    void showDate(bool animated);

    DateWheels m_wheels;
    Day m_date;
};

} // namespace vantro::ui
