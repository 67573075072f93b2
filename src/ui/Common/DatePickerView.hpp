// A date picker in date mode: wheels of month names, days and years in the order the device's language
// writes a date ("February | 14 | 2010" in English, "14 | Februar | 2010" in German, "2010 | 2월 | 14"
// in Korean), built on `PickerView`. A day past the end of the chosen month turns back to its last day.
//
//     auto* picker = new DatePickerView(this);
//     picker->setDate(makeDay(2010, 2, 14));
//     picker->onDateChanged = [](Day day) { ... };   // after the user turns a wheel
#pragma once

#include "Common/PickerView.hpp"

#include <QStringList>
#include <array>
#include <chrono>
#include <functional>

namespace vantro::ui {

class DatePickerView : public QWidget, private PickerViewDelegate {
    Q_OBJECT

public:
    static constexpr int kFirstYear = 1800;
    static constexpr int kLastYear = 2200;

    explicit DatePickerView(QWidget* parent = nullptr);

    // A calendar day (vantro::Day). Moc cannot read the core's headers before a Qt header, hence the
    // plain type here.
    using Day = std::chrono::sys_days;

    Day date() const;
    // Years outside kFirstYear..kLastYear are clamped. Does not call onDateChanged.
    void setDate(Day day);
    std::function<void(Day)> onDateChanged;

    PickerView* pickerView() const { return m_picker; }
    enum class Field { Month, Day, Year };
    // The wheel of a field.
    int componentOf(Field field) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfComponentsInPickerView(PickerView& picker) override;
    int numberOfRowsInComponent(PickerView& picker, int component) override;
    QString titleForRow(PickerView& picker, int row, int component) override;
    void didSelectRow(PickerView& picker, int row, int component) override;

    PickerView* m_picker;
    std::array<Field, 3> m_order{Field::Month, Field::Day, Field::Year};
    QStringList m_monthNames;
};

} // namespace vantro::ui
