/*
 * Builds the row for one entry: its title, its day count as a label and a tint, and its day in
 * full date style.
 */
#include "DDay/DDayTable.hpp"

#include "Common/Text/Formatters.hpp"

namespace vantro {

DDayRow ddayRow(const DDayEntry& entry, Instant today) {
    const long long count = ddayCount(entry.date, today);
    return {entry.title, ddayLabel(count), ddayTint(count),
            DateFormatter::withStyle(DateFormatter::Style::Full).format(dayOf(entry.date))};
}

} // namespace vantro
