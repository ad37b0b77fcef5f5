#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kestrin {

// One run of consecutive corner pixels on one row of a capsule map. dx counts from the patch's
// left end (x = 0 for the left patches, x = W - 17 for the right ones); dy counts from row 0 for
// the top patches and from row H for the bottom ones, so it is 0 or negative there.
struct PixelRun {
    std::int8_t dx;
    std::int8_t dy;
    std::uint8_t length;
    std::uint16_t first; // index of the run's first colour in PixelMap::colours
};

// A fixed pixel map of the capsule button; every colour is 0xRRGGBB. Painted in this order:
// the face over (4, 4, W - 4, H - 4), the corner patches, the column lines, the row lines.
struct PixelMap {
    std::uint32_t face;
    std::array<std::span<const PixelRun>, 4> corners; // top-left, bottom-left, top-right, bottom-right
    std::span<const std::uint32_t> colours;
    std::array<std::uint32_t, 35> columns; // x = 0..17, then W - 17..W - 1, each from y = 11 to H - 10
    std::array<std::uint32_t, 23> rows;    // y = 0..11, then H - 11..H - 1, each from x = 17 to W - 17
};

extern const PixelMap kPixelMapNormal;
extern const PixelMap kPixelMapHot;
extern const PixelMap kPixelMapDown;

} // namespace kestrin
