// The wheels of a date picker in the device's locale, as the phone's date picker shows them: day, month
// and year in the order the locale writes a date, with the locale's month names and suffixes.
//
//     DateWheels wheels = DateWheels::forDeviceLocale();   // en_US: Month, Day, Year
//     wheels.order;                                         // ko_KR: Year, Month, Day
//     wheels.title(DateWheels::Field::Month, 2);           // "Feb"; "2월" in ko_KR
//     wheels.title(DateWheels::Field::Year, 2010);         // "2010"; "2010년" in ko_KR
#pragma once

#include "Common/Text/Formatters.hpp"

#include <array>
#include <string>

namespace vantro {

class DateWheels {
public:
    enum class Field { DayOfMonth, Month, Year };
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;

    static DateWheels forDeviceLocale();

    // The fields from the left wheel to the right one.
    std::array<Field, 3> order{Field::Month, Field::DayOfMonth, Field::Year};

    // A row's title: a day 1..31, a month 1..12 or a year kFirstYear..kLastYear; empty out of range.
    std::string title(Field field, int value) const;
    // Rows of the wheel (31, 12, 9999) and the value of a row and back.
    static int rowCount(Field field);
    static int valueOfRow(Field field, int row) { return row + (field == Field::Year ? kFirstYear : 1); }
    static int rowOfValue(Field field, int value) { return value - (field == Field::Year ? kFirstYear : 1); }

private:
    DateWheels(DateFormatter day, DateFormatter month, DateFormatter year);
    DateFormatter m_day;
    DateFormatter m_month;
    DateFormatter m_year;
};

} // namespace vantro
