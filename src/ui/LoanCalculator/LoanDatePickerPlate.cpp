#include "LoanDatePickerPlate.hpp"

#include "Common/AppServices.hpp"
#include "Common/CalendarDay.hpp"
#include "Common/Formatters.hpp"
#include "Common/NavigationController.hpp"
#include "Common/PictureButton.hpp"
#include "Common/Theme.hpp"

#include <QPropertyAnimation>
#include <QPushButton>
#include <algorithm>

namespace vantro::ui {

LoanDatePickerPlate::LoanDatePickerPlate(QWidget* parent) : QWidget(parent), m_picker(new PickerView(this)) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgbF(0.157f, 0.165f, 0.224f));
    setPalette(colours);
    setGeometry(0, kClosedY, 320, 256);
    m_picker->setGeometry(0, 0, 320, 216);
    m_picker->setDelegate(this);
    m_picker->setComponentWidths({140, 60, 90});
    m_picker->reloadAllComponents();
    auto* close =
        new PictureButton(localized("Close Date Picker"), QStringLiteral("bt_zentrix.png"), 57, 18, this);
    close->setGeometry(10, 218, 300, 34);
    connect(close, &QPushButton::clicked, this, [this] {
        if (onClose) {
            onClose();
        }
    });
    const DayFields today = fieldsOf(dayOf(now()));
    setDate(QDate(today.year, today.month, today.day));
}

void LoanDatePickerPlate::setDate(const QDate& day) {
    const int year = std::clamp(day.year(), kFirstYear, kLastYear);
    m_day = QDate(year, day.month(), std::min(day.day(), daysInMonth(year, day.month())));
    m_picker->selectRow(m_day.month() - 1, 0, false);
    m_picker->selectRow(m_day.day() - 1, 1, false);
    m_picker->selectRow(year - kFirstYear, 2, false);
}

void LoanDatePickerPlate::slide(bool open) {
    m_open = open;
    const QRect target(0, open ? kOpenY : kClosedY, 320, 256);
    if (open) {
        raise();
    }
    if (!NavigationController::animationsEnabled()) {
        setGeometry(target);
        return;
    }
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(300);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

int LoanDatePickerPlate::numberOfComponentsInPickerView(PickerView& /*picker*/) {
    return 3;
}

int LoanDatePickerPlate::numberOfRowsInComponent(PickerView& /*picker*/, int component) {
    switch (component) {
    case 0:
        return 12;
    case 1:
        return 31;
    default:
        return kLastYear - kFirstYear + 1;
    }
}

QString LoanDatePickerPlate::titleForRow(PickerView& /*picker*/, int row, int component) {
    switch (component) {
    case 0: {
        static const DateFormatter months = DateFormatter::withPattern("LLLL");
        return QString::fromStdString(months.format(makeDay(2001, row + 1, 15)));
    }
    case 1:
        return QString::number(row + 1);
    default:
        return QString::number(kFirstYear + row);
    }
}

void LoanDatePickerPlate::didSelectRow(PickerView& picker, int /*row*/, int /*component*/) {
    const int month = picker.selectedRowInComponent(0) + 1;
    const int year = kFirstYear + picker.selectedRowInComponent(2);
    const int day = std::min(picker.selectedRowInComponent(1) + 1, daysInMonth(year, month));
    if (picker.selectedRowInComponent(1) + 1 != day) {
        picker.selectRow(day - 1, 1, true);
    }
    m_day = QDate(year, month, day);
    if (onDateChanged) {
        onDateChanged(m_day);
    }
}

} // namespace vantro::ui
