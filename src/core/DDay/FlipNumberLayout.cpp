/*
 * Builds the flip-counter layout for a day count. The text and tint come from shared helpers.
 * Equal square tiles are placed left to right with a fixed gap, the row is centred in the bounds,
 * and a thin band crosses the tiles' middle.
 */
#include "DDay/FlipNumberLayout.hpp"

#include <cmath>

namespace vantro {

FlipNumberLayout FlipNumberLayout::forCount(long long dday, const Rect& bounds) {
    FlipNumberLayout layout;
    layout.text = flipNumberText(dday);
    layout.tint = ddayTint(dday);
    const auto n = static_cast<float>(layout.text.size());
    const bool small = layout.text.size() <= 5;
    layout.tileSize = small ? 50 : 40;
    layout.fontSize = small ? 46 : 37;
    // For "D-5" in {0, 0, 320, 70}: the width is 3·50 + 2·3 = 156, x0 is 160 − 78 = 82, y0 is 35 −
    // 25 = 10, and the band sits at y 34.
    const float width = std::trunc(n * layout.tileSize + (n - 1) * kGap);
    const float x0 = std::trunc(bounds.x + bounds.width / 2 - width / 2);
    const float y0 = std::trunc(bounds.y + bounds.height / 2 - layout.tileSize / 2);
    float x = x0;
    for (char c : layout.text) {
        // The sign characters get their text line raised higher above the tile than other
        // characters.
        const float raise = c == '+' ? 6 : c == '-' ? 5 : 1;
        layout.tiles.push_back({{x, y0, layout.tileSize, layout.tileSize}, std::string(1, c), y0 - raise});
        x += layout.tileSize + kGap;
    }
    layout.band = {x0, std::trunc(y0 + layout.tileSize / 2 - 1), width, kBandHeight};
    return layout;
}

} // namespace vantro
