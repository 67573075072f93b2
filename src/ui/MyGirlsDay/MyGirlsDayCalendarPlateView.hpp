// One month plate of the period calendar: the title, the weekday header and five rows of days coloured by
// their marks (160 x 194 points).
#pragma once

#include "MyGirlsDay/MyGirlsDayCalendarPlates.hpp"

#include <QColor>
#include <QWidget>

namespace vantro {
class MyGirlsDayCalendar;
struct DayMark;
} // namespace vantro

namespace vantro::ui {

class MyGirlsDayCalendarPlateView : public QWidget {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 194;
    static constexpr int kHeaderHeight = 34;
    static constexpr int kTitleHeight = 20;

    MyGirlsDayCalendarPlateView(const MyGirlsDayCalendar& calendar, QWidget* parent = nullptr);

    int currentYear() const { return m_month.year; }
    int currentMonth() const { return m_month.month; }
    void setMonth(PlateMonth month);

    // The fill of a day of the month with this mark; none for an unmarked day.
    static std::optional<QColor> fillFor(const DayMark& mark);
    // The fill of a day outside the plate's month.
    static QColor outsideFill();
    // The title: "MMM, yyyy" for English, "yyyy-MM" otherwise.
    QString titleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MyGirlsDayCalendar& m_calendar;
    PlateMonth m_month{2000, 1};
};

} // namespace vantro::ui
