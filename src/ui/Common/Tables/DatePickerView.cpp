/*
 * Binds the generic wheel picker to a calendar day: the view is its own delegate, takes the wheel
 * order and the row/value mapping from `DateWheels`, and keeps `m_date` as the single record of
 * the day. `setDate` and paging clamp a day into the wheels' span, then `showDate` moves every
 * wheel to it without notifying. `didSelectRow` reads all three wheels back, trims the day to the
 * month's length and reports through `onDateChanged`. The constructor's order matters: the
 * delegate must be set before `reloadAllComponents`, and the reload must come before `showDate`,
 * because `selectRow` ignores wheels that have no rows yet.
 */
#include "DatePickerView.hpp"

#include <algorithm>

namespace vantro::ui {
namespace {

using Field = DateWheels::Field;

// Wheel widths by field: the month wheel is the widest, as on the phone.
int widthOf(Field field) {
    // Year, and any value not listed, reaches the return after the switch.
    switch (field) {
    case Field::DayOfMonth:
        return 70;
    case Field::Month:
        return 110;
    case Field::Year:
        break;
    }
    return 110;
}

// Keeps a day within the wheels' years so `rowOfValue` has a row for every field; `std::clamp`
// relies on `Day` ordering. A day in a year past `kLastYear` becomes 31 December of `kLastYear`.
Day clampToWheels(Day day) {
    const Day first = makeDay(DateWheels::kFirstYear, 1, 1);
    const Day last = makeDay(DateWheels::kLastYear, 12, 31);
    return std::clamp(day, first, last);
}

} // namespace

DatePickerView::DatePickerView(QWidget* parent)
    : PickerView(parent), m_wheels(DateWheels::forDeviceLocale()), m_date(makeDay(2001, 1, 1)) {
    // Widths follow `m_wheels.order`, so component c gets the width of the field it shows.
    std::vector<int> widths;
    for (const Field field : m_wheels.order) {
        widths.push_back(widthOf(field));
    }
    setComponentWidths(widths);
    setTitleFont(18, 11, true);
    setRowHeight(36);
    setDelegate(this);
    reloadAllComponents();
    showDate(false);
}

// For a field missing from the order, `find` returns end and the result equals `order.size()`,
// which PickerView treats as a wheel with no rows.
int DatePickerView::componentOf(DateWheels::Field field) const {
    const auto found = std::find(m_wheels.order.begin(), m_wheels.order.end(), field);
    return static_cast<int>(found - m_wheels.order.begin());
}

void DatePickerView::setDate(Day day, bool animated) {
    m_date = clampToWheels(day);
    showDate(animated);
}

void DatePickerView::showDate(bool animated) {
    // Each wheel is moved with `selectRow`, which does not tell the delegate, so neither
    // `didSelectRow` nor `onDateChanged` runs from here.
    const DayFields fields = fieldsOf(m_date);
    selectRow(DateWheels::rowOfValue(Field::DayOfMonth, fields.day), componentOf(Field::DayOfMonth),
              animated);
    selectRow(DateWheels::rowOfValue(Field::Month, fields.month), componentOf(Field::Month), animated);
    selectRow(DateWheels::rowOfValue(Field::Year, fields.year), componentOf(Field::Year), animated);
}

int DatePickerView::numberOfComponentsInPickerView(PickerView& /*picker*/) {
    return static_cast<int>(m_wheels.order.size());
}

int DatePickerView::numberOfRowsInComponent(PickerView& /*picker*/, int component) {
    if (component < 0 || component >= static_cast<int>(m_wheels.order.size())) {
        return 0;
    }
    return DateWheels::rowCount(m_wheels.order[static_cast<std::size_t>(component)]);
}

QString DatePickerView::titleForRow(PickerView& /*picker*/, int row, int component) {
    if (component < 0 || component >= static_cast<int>(m_wheels.order.size())) {
        return {};
    }
    const Field field = m_wheels.order[static_cast<std::size_t>(component)];
    return QString::fromStdString(m_wheels.title(field, DateWheels::valueOfRow(field, row)));
}

void DatePickerView::pageComponent(int component, int direction) {
    const Field field = m_wheels.order[static_cast<std::size_t>(component)];
    // The step is in months: 1 for the day wheel, 12 for the month wheel and 120 for the year
    // wheel. From 2001, Page Down on the year wheel goes 120 months on, to 2011.
    const int months = field == Field::DayOfMonth ? 1 : field == Field::Month ? 12 : 120;
    const Day paged = clampToWheels(addMonths(m_date, static_cast<long long>(direction) * months));
    // At either end of the clamped span the paged day equals the current one, so nothing repaints
    // and the callback is not called.
    if (paged == m_date) {
        return;
    }
    m_date = paged;
    showDate(true);
    if (onDateChanged) {
        onDateChanged(paged);
    }
}

// The row and component are ignored; the day is rebuilt from all three wheels.
void DatePickerView::didSelectRow(PickerView& /*picker*/, int /*row*/, int /*component*/) {
    const auto value = [this](Field field) {
        return DateWheels::valueOfRow(field, selectedRowInComponent(componentOf(field)));
    };
    const int year = value(Field::Year);
    const int month = value(Field::Month);
    // Example: 31 on the day wheel with February 2001 gives min(31, 28) = 28, so `rolledBack` is
    // true and the day wheel animates back to 28.
    const int day = std::min(value(Field::DayOfMonth), daysInMonth(year, month));
    const Day chosen = makeDay(year, month, day);
    const bool rolledBack = day != value(Field::DayOfMonth);
    m_date = chosen;
    if (rolledBack) {
        // `showDate` uses the silent `selectRow`, so this correction does not re-enter
        // `didSelectRow`.
        showDate(true);
    }
    if (onDateChanged) {
        onDateChanged(chosen);
    }
}

} // namespace vantro::ui
