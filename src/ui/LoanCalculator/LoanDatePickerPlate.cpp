/*
 * Builds the start-date plate and keeps its shown day in step with the wheel. A wheel change goes
 * through setDate, which clamps the day into kFirstYear..kLastYear and into the month's length,
 * and only then is onDateChanged told, with the clamped day. slide moves the plate between its two
 * rest heights, either animated or at once.
 */
#include "LoanDatePickerPlate.hpp"

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Controls/PictureButton.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Tables/DatePickerView.hpp"
#include "Common/Theme.hpp"

#include <QPropertyAnimation>
#include <QPushButton>
#include <algorithm>

namespace vantro::ui {

LoanDatePickerPlate::LoanDatePickerPlate(QWidget* parent)
    : QWidget(parent), m_picker(new DatePickerView(this)) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgbF(0.157f, 0.165f, 0.224f));
    setPalette(colours);
    setGeometry(0, kClosedY, 320, 256);
    m_picker->setGeometry(0, 0, 320, 216);
    // The wheel's day is turned into a QDate and clamped by setDate before the listener hears it,
    // so onDateChanged gets m_day and not the raw pick: a pick in 2150 reaches the listener as the
    // same month and day in 2100.
    m_picker->onDateChanged = [this](Day day) {
        const DayFields picked = fieldsOf(day);
        setDate(QDate(picked.year, picked.month, picked.day));
        if (onDateChanged) {
            onDateChanged(m_day);
        }
    };
    auto* close =
        new PictureButton(localized("Close Date Picker"), QStringLiteral("bt_zentrix.png"), 57, 18, this);
    close->setGeometry(10, 218, 300, 34);
    connect(close, &QPushButton::clicked, this, [this] {
        if (onClose) {
            onClose();
        }
    });
    // The plate starts on today's date, clamped like any other day.
    const DayFields today = fieldsOf(dayOf(now()));
    setDate(QDate(today.year, today.month, today.day));
}

void LoanDatePickerPlate::setDate(const QDate& day) {
    const int year = std::clamp(day.year(), kFirstYear, kLastYear);
    // The day of the month is capped at that month's length in the clamped year: 29 February 2104
    // becomes 2100, which has no 29 February, so it ends as 28 February 2100.
    m_day = QDate(year, day.month(), std::min(day.day(), daysInMonth(year, day.month())));
    m_picker->setDate(makeDay(m_day.year(), m_day.month(), m_day.day()), false);
}

PickerView& LoanDatePickerPlate::picker() {
    return *m_picker;
}

void LoanDatePickerPlate::slide(bool open) {
    // m_open changes at once, before any animation ends, so isOpen reports the target state.
    m_open = open;
    const QRect target(0, open ? kOpenY : kClosedY, 320, 256);
    if (open) {
        // The plate is raised only when opening, so it is drawn above its siblings while it slides
        // in.
        raise();
    }
    // With animations off, the plate jumps straight to the target and no animation object is made.
    if (!NavigationController::animationsEnabled()) {
        setGeometry(target);
        return;
    }
    // The animation is parented to the plate and deletes itself when it stops.
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(300);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace vantro::ui
