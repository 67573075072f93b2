#include "Common/Lists/ListOrder.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace vantro;

TEST(ListOrder, MovesEitherWayAndRefusesPlacesOutOfRange) {
    struct Case {
        std::size_t from;
        std::size_t to;
        bool moved;
        std::string order;
    };
    const Case cases[] = {
        {3, 0, true, "DABC"},  // up to the top
        {0, 3, true, "BCDA"},  // down to the bottom
        {1, 2, true, "ACBD"},  // one place down
        {2, 1, true, "ACBD"},  // one place up
        {2, 2, true, "ABCD"},  // onto itself
        {4, 0, false, "ABCD"}, // from outside
        {0, 4, false, "ABCD"}, // to outside
    };
    for (const Case& c : cases) {
        std::vector<char> items{'A', 'B', 'C', 'D'};
        EXPECT_EQ(moveElement(items, c.from, c.to), c.moved) << c.from << " to " << c.to;
        EXPECT_EQ(std::string(items.begin(), items.end()), c.order) << c.from << " to " << c.to;
    }
}
