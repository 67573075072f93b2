// The summary below the month plates: the legend of the day colours, the latest recorded period and the
// next predicted one.
#pragma once

#include <QWidget>

namespace vantro {
class MyGirlsDayCalendar;
}

namespace vantro::ui {

class MyGirlsDayCalendarBackgroundView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTop = 195; // the background picture's top

    explicit MyGirlsDayCalendarBackgroundView(const MyGirlsDayCalendar& calendar, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MyGirlsDayCalendar& m_calendar;
};

} // namespace vantro::ui
