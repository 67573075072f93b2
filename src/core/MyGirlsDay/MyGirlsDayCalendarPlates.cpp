/*
 * Builds each month plate's Sunday-first grid and keeps the six consecutive months, their hidden
 * flags and the drag state of the calendar screen. A drag runs touchesBegan, touchesMoved and
 * touchesEnded; the screen passes the returned snap amount to turnCalendarPlate, and the idle
 * timer's whenIdle hides the outer plates.
 */
#include "MyGirlsDay/MyGirlsDayCalendarPlates.hpp"

#include <algorithm>
#include <cmath>

namespace vantro {

namespace {

// The days of the previous month before the month's first day, in its first row (0 to 6).
int trailingDays(PlateMonth month) {
    const DayFields previous = fieldsOf(addDays(makeDay(month.year, month.month, 1), -1));
    const int previousLength = daysInMonth(previous.year, previous.month);
    const int lastSunday = fieldsOf(lastWeekday(1, previous.month, previous.year)).day;
    // Counts from the previous month's last Sunday to its end: 31 days with the last Sunday on the
    // 26th gives 6 cells; 7 means the month starts on Sunday.
    const int trailing = previousLength - lastSunday + 1;
    return trailing == 7 ? 0 : trailing;
}

} // namespace

int MyGirlsDayCalendarPlates::rowCount(PlateMonth month) {
    const int cells = trailingDays(month) + daysInMonth(month.year, month.month);
    // Rounded up, at least five: 6 + 31 = 37 cells gives 6 rows.
    return std::max(kRows, (cells + kColumns - 1) / kColumns);
}

std::vector<PlateDay> MyGirlsDayCalendarPlates::plateDays(PlateMonth month) {
    const Day first = makeDay(month.year, month.month, 1);
    const int trailing = trailingDays(month);
    const int cells = rowCount(month) * kColumns;
    std::vector<PlateDay> days;
    days.reserve(static_cast<std::size_t>(cells));
    const int length = daysInMonth(month.year, month.month);
    for (int cell = 0; cell < cells; ++cell) {
        const int offset = cell - trailing;
        days.push_back({addDays(first, offset), offset >= 0 && offset < length});
    }
    return days;
}

MyGirlsDayCalendarPlates::MyGirlsDayCalendarPlates(ScreenEffects effects, Day today) : m_effects(effects) {
    const DayFields now = fieldsOf(today);
    for (int i = 0; i < kCount; ++i) {
        // Plate 2 holds today's month; at year ends the month given lies outside 1..12, and year
        // and month are read back from the resulting day.
        const DayFields month = fieldsOf(makeDay(now.year, now.month + i - 2, 1));
        m_months[static_cast<std::size_t>(i)] = {month.year, month.month};
    }
    m_hidden = {true, true, false, false, false, true};
}

double MyGirlsDayCalendarPlates::plateX(int plate) const {
    return homeX(plate) + (m_slideTouchOn ? m_offset : 0);
}

void MyGirlsDayCalendarPlates::touchesBegan(double x) {
    m_effects.stopTimer(ScreenTimer::Idle);
    m_slideTouchOn = true;
    m_startX = x;
    m_offset = 0;
    m_hidden = {false, false, false, false, false, false};
}

void MyGirlsDayCalendarPlates::touchesMoved(double x) {
    if (m_slideTouchOn) {
        m_offset = x - m_startX;
    }
}

int MyGirlsDayCalendarPlates::touchesEnded(double x) {
    m_effects.startTimer(ScreenTimer::Idle, kIdleSeconds, false);
    if (!m_slideTouchOn) {
        return 0;
    }
    m_slideTouchOn = false;
    m_offset = 0;
    // Rounds half away from zero: a drag from 200 to 150 gives −0.625, so −1.
    const double steps = std::round((x - m_startX) / kSnapDistance);
    return static_cast<int>(std::clamp(steps, -2.0, 2.0));
}

void MyGirlsDayCalendarPlates::turnCalendarPlate(int amount) {
    for (int i = amount; i < 0; ++i) {
        putFirstToLast();
    }
    for (int i = amount; i > 0; --i) {
        putLastToFirst();
    }
}

void MyGirlsDayCalendarPlates::putFirstToLast() {
    PlateMonth first = m_months.front();
    const bool hidden = m_hidden.front();
    std::rotate(m_months.begin(), m_months.begin() + 1, m_months.end());
    std::rotate(m_hidden.begin(), m_hidden.begin() + 1, m_hidden.end());
    // The last plate held first + 5 months, so the new last is first + 6: September 2024 becomes
    // March 2025.
    first.month += 6;
    if (first.month > 12) {
        first.month -= 12;
        ++first.year;
    }
    m_months.back() = first;
    m_hidden.back() = hidden;
}

void MyGirlsDayCalendarPlates::putLastToFirst() {
    PlateMonth last = m_months.back();
    const bool hidden = m_hidden.back();
    // Rotates one step right; the former last month minus six goes first: March 2025 becomes
    // September 2024.
    std::rotate(m_months.rbegin(), m_months.rbegin() + 1, m_months.rend());
    std::rotate(m_hidden.rbegin(), m_hidden.rbegin() + 1, m_hidden.rend());
    if (last.month < 7) {
        last.month += 12;
        --last.year;
    }
    last.month -= 6;
    m_months.front() = last;
    m_hidden.front() = hidden;
}

void MyGirlsDayCalendarPlates::whenIdle() {
    // Only plates 2 and 3, at home x 0 and 160, stay shown.
    m_hidden[0] = m_hidden[1] = m_hidden[4] = m_hidden[5] = true;
}

} // namespace vantro
