// The calendar screen's six month plates and the slide between them.
//
// Six plates of 160 points stand side by side at x = 160 i − 320, holding six consecutive months: plate
// 2 (left on screen) the current month, plate 3 (right) the next. A drag moves them all; on release they
// snap by a = (drag / 80) rounded half away from zero, limited to −2 … 2, and the array turns so that the
// plates again stand at their home positions with later (a < 0) or earlier (a > 0) months. The plates
// off screen (0, 1, 4, 5) show during a drag and hide when the 2-second idle timer fires.
//
//     MyGirlsDayCalendarPlates plates(effects, today);
//     plates.touchesBegan(200);
//     plates.touchesEnded(150);           // a = -1: slide to x = 160 (i − 1) − 320
//     plates.turnCalendarPlate(-1);       // 0.3 s later: plate 2 shows the next month
#pragma once

#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Keypad/ScreenEffects.hpp"

#include <array>
#include <vector>

namespace vantro {

struct PlateMonth {
    int year;
    int month; // 1..12
    friend bool operator==(const PlateMonth&, const PlateMonth&) = default;
};

// One cell of a plate's grid.
struct PlateDay {
    Day day;
    bool inMonth;
};

class MyGirlsDayCalendarPlates {
public:
    static constexpr int kCount = 6;
    static constexpr double kPlateWidth = 160;
    static constexpr double kSnapDistance = 80;
    static constexpr double kIdleSeconds = 2.0;
    static constexpr int kRows = 5; // a month that needs a sixth row gets one (the rows share the height)
    static constexpr int kColumns = 7;

    // The rows of a month's plate, Sunday first: the trailing days of the previous month, the month's
    // days, the first days of the next month; five rows, or six when the month's days need them, so that
    // no day (and no prediction on it) is ever left out.
    static std::vector<PlateDay> plateDays(PlateMonth month);
    static int rowCount(PlateMonth month);

    MyGirlsDayCalendarPlates(ScreenEffects effects, Day today);

    const std::array<PlateMonth, kCount>& months() const { return m_months; }
    bool isHidden(int plate) const { return m_hidden[static_cast<std::size_t>(plate)]; }
    // The plate's x while dragging (its home position otherwise).
    double plateX(int plate) const;
    static double homeX(int plate) { return kPlateWidth * plate - 2 * kPlateWidth; }
    bool isSliding() const { return m_slideTouchOn; }

    void touchesBegan(double x);
    void touchesMoved(double x);
    // The snap amount a; the plates then slide to x = 160 (i + a) − 320 and, when a is not 0, the screen
    // calls turnCalendarPlate(a) once they are there. Starts the idle timer.
    int touchesEnded(double x);
    void turnCalendarPlate(int amount);
    void putFirstToLast();
    void putLastToFirst();
    // The idle timer fired.
    void whenIdle();

private:
    ScreenEffects m_effects;
    std::array<PlateMonth, kCount> m_months{};
    std::array<bool, kCount> m_hidden{};
    bool m_slideTouchOn = false;
    double m_startX = 0;
    double m_offset = 0;
};

} // namespace vantro
