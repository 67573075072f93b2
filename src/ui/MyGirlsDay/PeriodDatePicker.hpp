// A date-only picker on turning wheels (month, day and year in the locale's usual order) for the years
// 1900 to 2100, built on `PickerView`. A settled change is told through `onDateChanged`; a day past the
// end of the chosen month moves to its last day.
#pragma once

#include "Common/CalendarDay.hpp"
#include "Common/PickerView.hpp"

#include <QWidget>
#include <array>
#include <functional>

namespace vantro::ui {

class PeriodDatePicker : public QWidget, public PickerViewDelegate {
public:
    explicit PeriodDatePicker(QWidget* parent = nullptr);

    Day date() const { return m_date; }
    // Clamped into the picker's years; not told to `onDateChanged`.
    void setDate(Day day, bool animated);
    PickerView* pickerView() const { return m_picker; }

    std::function<void(Day)> onDateChanged;

    int numberOfComponentsInPickerView(PickerView& picker) override;
    int numberOfRowsInComponent(PickerView& picker, int component) override;
    QString titleForRow(PickerView& picker, int row, int component) override;
    void didSelectRow(PickerView& picker, int row, int component) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Field { Month, Day, Year };
    void showDate(bool animated);

    PickerView* m_picker;
    std::array<Field, 3> m_order;
    QStringList m_monthNames;
    Day m_date;
};

} // namespace vantro::ui
