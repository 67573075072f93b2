/*
 * Keeps the chosen date in `m_date` and maps it onto three picker columns, whose order in
 * `m_order` is set by the device language. `showDate` turns the date into one selected row per
 * column. `didSelectRow` turns a picked row back into a date, clamps the day to the month,
 * re-selects the rows and reports the result through `onDateChanged`. `setDate` changes the date
 * without that report.
 */
#include "PeriodDatePicker.hpp"

#include "Common/DeviceContext.hpp"
#include "Common/Formatters.hpp"
#include "MyGirlsDay/pCalendarUtil.hpp"

#include <algorithm>

namespace vantro::ui {

PeriodDatePicker::PeriodDatePicker(QWidget* parent)
    : QWidget(parent), m_picker(new PickerView(this)), m_date(dayOf(now())) {
    const std::string& language = DeviceContext::current().language;
    // English puts the month first, Korean, Japanese and Chinese put the year first, and any other
    // language puts the day first.
    if (language == "en") {
        m_order = {Field::Month, Field::Day, Field::Year};
    } else if (language == "ko" || language == "ja" || language == "zh") {
        m_order = {Field::Year, Field::Month, Field::Day};
    } else {
        m_order = {Field::Day, Field::Month, Field::Year};
    }
    const DateFormatter month = DateFormatter::withPattern("MMMM");
    // Row r of the month column shows the name formatted from day 1 of month r+1 of a fixed year.
    for (int m = 1; m <= 12; ++m) {
        m_monthNames << QString::fromStdString(month.format(makeDay(2001, m, 1)));
    }
    std::vector<int> widths;
    for (const Field field : m_order) {
        widths.push_back(field == Field::Month ? 140 : field == Field::Day ? 60 : 90);
    }
    m_picker->setComponentWidths(widths);
    m_picker->setTitleFont(20, 12, true);
    m_picker->setDelegate(this);
    m_picker->reloadAllComponents();
    showDate(false);
}

void PeriodDatePicker::resizeEvent(QResizeEvent* /*event*/) {
    m_picker->setGeometry(rect());
}

void PeriodDatePicker::setDate(Day day, bool animated) {
    const DayFields fields = fieldsOf(day);
    // Only the year is checked. A date before the range becomes 1 January of `kFirstYear`, and one
    // after it becomes 31 December of `kLastYear`.
    if (fields.year < pcalendar::kFirstYear) {
        day = makeDay(pcalendar::kFirstYear, 1, 1);
    } else if (fields.year > pcalendar::kLastYear) {
        day = makeDay(pcalendar::kLastYear, 12, 31);
    }
    m_date = day;
    showDate(animated);
}

void PeriodDatePicker::showDate(bool animated) {
    const DayFields fields = fieldsOf(m_date);
    for (int component = 0; component < 3; ++component) {
        const Field field = m_order[static_cast<std::size_t>(component)];
        // Rows start at zero: month 3 is row 2, day 15 is row 14, and the year's row is its
        // distance from `kFirstYear`.
        const int row = field == Field::Month ? fields.month - 1
                        : field == Field::Day ? fields.day - 1
                                              : fields.year - pcalendar::kFirstYear;
        m_picker->selectRow(row, component, animated);
    }
}

int PeriodDatePicker::numberOfComponentsInPickerView(PickerView& /*picker*/) {
    return 3;
}

int PeriodDatePicker::numberOfRowsInComponent(PickerView& /*picker*/, int component) {
    switch (m_order[static_cast<std::size_t>(component)]) {
    case Field::Month:
        return 12;
    case Field::Day:
        // The day column always has 31 rows; a day the month lacks is corrected in `didSelectRow`.
        return 31;
    case Field::Year:
        return pcalendar::kLastYear - pcalendar::kFirstYear + 1;
    }
    return 0;
}

QString PeriodDatePicker::titleForRow(PickerView& /*picker*/, int row, int component) {
    switch (m_order[static_cast<std::size_t>(component)]) {
    case Field::Month:
        return m_monthNames.value(row);
    case Field::Day:
        return QString::number(row + 1);
    case Field::Year:
        return QString::number(row + pcalendar::kFirstYear);
    }
    return {};
}

void PeriodDatePicker::didSelectRow(PickerView& /*picker*/, int row, int component) {
    DayFields fields = fieldsOf(m_date);
    switch (m_order[static_cast<std::size_t>(component)]) {
    case Field::Month:
        fields.month = row + 1;
        break;
    case Field::Day:
        fields.day = row + 1;
        break;
    case Field::Year:
        fields.year = row + pcalendar::kFirstYear;
        break;
    }
    // Example: on 31 January, picking February keeps day 31 at first. `daysInMonth` then clamps it
    // to February's last day, and `showDate` turns the day wheel back to it.
    fields.day = std::min(fields.day, daysInMonth(fields.year, fields.month));
    m_date = makeDay(fields.year, fields.month, fields.day);
    showDate(true);
    if (onDateChanged) {
        onDateChanged(m_date);
    }
}

} // namespace vantro::ui
