// Reordering a list as a table's reorder control does.
//
//     std::vector<std::string> names{"USA", "Japan", "France"};
//     moveElement(names, 2, 0);   // "France", "USA", "Japan"
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vantro {

// Takes the element out at `from` and inserts it at `to`, the others keeping their order; false (and
// nothing moves) when either is out of range.
template <class T>
bool moveElement(std::vector<T>& items, std::size_t from, std::size_t to) {
    if (from >= items.size() || to >= items.size()) {
        return false;
    }
    const auto at = [&items](std::size_t index) {
        return items.begin() + static_cast<std::ptrdiff_t>(index);
    };
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else {
        std::rotate(at(to), at(from), at(from + 1));
    }
    return true;
}

} // namespace vantro
