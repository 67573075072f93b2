/*
 * Shows a date as a three-wheel picker whose wheel order follows the device locale's long date
 * format. The view is the picker's delegate: it supplies row counts and titles and maps each wheel
 * to day, month or year through m_order, built once at construction. date reads the selected rows
 * back into a day, clamped to the month's length. didSelectRow snaps an impossible day back and
 * reports the result through onDateChanged.
 */
#include "DatePickerView.hpp"

#include "Common/CalendarDay.hpp"
#include "Common/DeviceContext.hpp"

#include <QLocale>
#include <algorithm>
#include <optional>

namespace vantro::ui {
namespace {

QLocale deviceLocale() {
    return QLocale(QString::fromStdString(DeviceContext::current().localeId()));
}

// The order of day, month and year in the locale's long date format ("dddd" is the weekday).
std::array<DatePickerView::Field, 3> fieldOrder(const QString& format) {
    std::array<DatePickerView::Field, 3> order{};
    std::size_t count = 0;
    bool quoted = false;
    // Scans runs of equal characters. Each of y, M and d (one or two letters only) counts once, in
    // the order it first appears. "dddd, MMMM d, yyyy" gives month, day, year, and "d. MMMM yyyy"
    // gives day, month, year.
    for (qsizetype i = 0; i < format.size() && count < 3;) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        // A quote toggles literal text, and characters inside quotes never count as fields.
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted) {
            using Field = DatePickerView::Field;
            std::optional<Field> field;
            if (c == u'y') {
                field = Field::Year;
            } else if (c == u'M') {
                field = Field::Month;
            } else if (c == u'd' && run <= 2) {
                field = Field::Day;
            }
            // A field already taken is ignored, so a format that repeats a field still yields each
            // field once.
            if (field && std::find(order.begin(), order.begin() + static_cast<long>(count), *field) ==
                             order.begin() + static_cast<long>(count)) {
                order[count++] = *field;
            }
        }
        i += run;
    }
    // A format missing any of the three fields falls back to month, day, year.
    if (count < 3) {
        return {DatePickerView::Field::Month, DatePickerView::Field::Day, DatePickerView::Field::Year};
    }
    return order;
}

int widthOf(DatePickerView::Field field) {
    // Wheel widths in points; month names need the most room.
    switch (field) {
    case DatePickerView::Field::Month:
        return 140;
    case DatePickerView::Field::Day:
        return 60;
    case DatePickerView::Field::Year:
        return 90;
    }
    return 0;
}

} // namespace

DatePickerView::DatePickerView(QWidget* parent) : QWidget(parent), m_picker(new PickerView(this)) {
    const QLocale locale = deviceLocale();
    // The order and the month names are read once, here.
    m_order = fieldOrder(locale.dateFormat(QLocale::LongFormat));
    for (int month = 1; month <= 12; ++month) {
        m_monthNames << locale.standaloneMonthName(month, QLocale::LongFormat);
    }
    std::vector<int> widths;
    for (Field field : m_order) {
        widths.push_back(widthOf(field));
    }
    m_picker->setComponentWidths(widths);
    m_picker->setTitleFont(20, 12, true);
    m_picker->setRowHeight(40);
    m_picker->setDelegate(this);
    m_picker->reloadAllComponents();
}

// m_order always holds all three fields, so the result is 0, 1 or 2.
int DatePickerView::componentOf(Field field) const {
    return static_cast<int>(std::find(m_order.begin(), m_order.end(), field) - m_order.begin());
}

DatePickerView::Day DatePickerView::date() const {
    // A wheel with no selection (a negative row) reads as its first row. The day is clamped to the
    // month, so a 31 on the wheel with a non-leap February gives the 28th.
    const int year = kFirstYear + std::max(0, m_picker->selectedRowInComponent(componentOf(Field::Year)));
    const int month = 1 + std::max(0, m_picker->selectedRowInComponent(componentOf(Field::Month)));
    const int day = 1 + std::max(0, m_picker->selectedRowInComponent(componentOf(Field::Day)));
    return makeDay(year, month, std::min(day, daysInMonth(year, month)));
}

void DatePickerView::setDate(Day day) {
    DayFields f = fieldsOf(day);
    // A year outside the wheel's range is clamped to its first or last year. The month and the day
    // are used as they are.
    f.year = std::clamp(f.year, kFirstYear, kLastYear);
    m_picker->selectRow(f.year - kFirstYear, componentOf(Field::Year), false);
    m_picker->selectRow(f.month - 1, componentOf(Field::Month), false);
    m_picker->selectRow(f.day - 1, componentOf(Field::Day), false);
}

void DatePickerView::resizeEvent(QResizeEvent*) {
    m_picker->setGeometry(rect());
}

int DatePickerView::numberOfComponentsInPickerView(PickerView&) {
    return 3;
}

int DatePickerView::numberOfRowsInComponent(PickerView&, int component) {
    // The day wheel always offers 31 rows whatever the month; didSelectRow corrects impossible
    // days.
    switch (m_order[static_cast<std::size_t>(component)]) {
    case Field::Month:
        return 12;
    case Field::Day:
        return 31;
    case Field::Year:
        return kLastYear - kFirstYear + 1;
    }
    return 0;
}

QString DatePickerView::titleForRow(PickerView&, int row, int component) {
    switch (m_order[static_cast<std::size_t>(component)]) {
    case Field::Month:
        // value returns an empty string for a row outside the twelve names.
        return m_monthNames.value(row);
    case Field::Day:
        return QString::number(row + 1);
    case Field::Year:
        return QString::number(kFirstYear + row);
    }
    return {};
}

void DatePickerView::didSelectRow(PickerView&, int, int) {
    // A change on any wheel recomputes the date. If the clamped day differs from the day wheel,
    // for example 31 left showing after a switch to April, the day wheel animates back to 30
    // before onDateChanged gets the corrected date.
    const Day day = date();
    // 31 February turns back to the month's last day.
    const int dayComponent = componentOf(Field::Day);
    if (m_picker->selectedRowInComponent(dayComponent) + 1 != fieldsOf(day).day) {
        m_picker->selectRow(fieldsOf(day).day - 1, dayComponent, true);
    }
    // The callback is optional; without one, the day wheel is still corrected.
    if (onDateChanged) {
        onDateChanged(day);
    }
}

} // namespace vantro::ui
