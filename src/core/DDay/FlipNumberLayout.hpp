// Where the Days Until counter draws its tiles: one black rounded tile per character of "D%+d", in a
// row centred in the view, split across the middle by a cleared band like a flip-clock card.
//
//     auto layout = FlipNumberLayout::forCount(-5, {0, 0, 320, 70});
//     layout.tileSize;          // 50 (up to five characters; 40 from six on)
//     layout.tiles[0].frame;    // {82, 10, 50, 50}
//     layout.band;              // {82, 34, 156, 2}
#pragma once

#include "Common/Text/CommonUI.hpp"
#include "DDay/DDayCount.hpp"

#include <string>
#include <vector>

namespace vantro {

struct FlipNumberLayout {
    static constexpr float kGap = 3;
    static constexpr float kCornerRadius = 2;
    static constexpr float kBandHeight = 2;

    struct Tile {
        Rect frame;
        std::string character;
        // The top of the character's line, above the tile's top for the signs and digits.
        float textTop;
    };

    std::string text;
    float tileSize;
    float fontSize; // bold system font
    DDayTint tint;
    std::vector<Tile> tiles;
    Rect band; // cleared after the tiles are drawn

    static FlipNumberLayout forCount(long long dday, const Rect& bounds);
};

} // namespace vantro
