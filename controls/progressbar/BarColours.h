#pragma once

#include <cstdint>
#include <vector>

// Colour arithmetic of the progress bar: the disabled grey, the custom theme's lightening and the
// per-channel steps of the four-corner gradient. Colours are 0x00BBGGRR.
namespace kestrin::progressbar {

using Colour = std::uint32_t;

// Grey of equal channels from the average of red, green and blue. Green and blue are taken with the
// rounding of the lower bytes carried along, as the disabled look has always done; only the low
// three bytes of a colour count.
Colour ToGrey(Colour colour);

// Each channel raised by amount (its absolute value taken), limited to 255.
Colour Lighten(Colour colour, int amount);

// One pixel of a 24-bit bitmap row, in the order the bytes lie in memory.
struct ColourRecord {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    bool operator==(const ColourRecord&) const = default;
};

ColourRecord ToRecord(Colour colour);

// count + 1 records from a (index 0) to b (index count), each channel stepping by
// (b - a) / count in single precision; empty for a negative count.
std::vector<ColourRecord> InterpolateColours(int count, ColourRecord a, ColourRecord b);

} // namespace kestrin::progressbar
