// What a row of the Days Until list shows: the title, the count "D %+d" with its tint and the day in
// the locale's full date style.
//
//     ddayRow(entry, now());   // {"Exam", "D -3", Orange, "Saturday, February 13, 2010"}
#pragma once

#include "DDay/DDayCount.hpp"
#include "DDay/DDayData.hpp"

#include <string>

namespace vantro {

struct DDayRow {
    std::string title;
    std::string label;
    DDayTint tint;
    std::string dateText;
    friend bool operator==(const DDayRow&, const DDayRow&) = default;
};

DDayRow ddayRow(const DDayEntry& entry, Instant today);

} // namespace vantro
