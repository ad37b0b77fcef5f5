/*
 * Colour arithmetic on 0x00BBGGRR values. Channel and FromChannels split and rebuild the three low
 * bytes, ToGrey and Lighten work per channel, and InterpolateColours builds runs of ColourRecord
 * whose channels StepChannel steps one at a time, rounding half to even and keeping each within
 * 0..255.
 */
#include "controls/progressbar/BarColours.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/Rounding.h"

namespace kestrin::progressbar {

namespace {

using gdi::RoundHalfEven;

int Channel(Colour colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

Colour FromChannels(int red, int green, int blue) {
    return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 | static_cast<Colour>(blue) << 16;
}

// A zero difference or a zero count gives no step rather than a division fault.
float SafeDivide(int difference, int count) {
    if (difference == 0 || count == 0) return 0.0f;
    return static_cast<float>(difference) / static_cast<float>(count);
}

std::uint8_t StepChannel(std::uint8_t from, std::uint8_t to, int count, int index) {
    // The uint8 operands promote to int, so a falling channel gives a negative step: 200 to 100
    // over 4 steps is -25.
    const float step = SafeDivide(to - from, count);
    // From 0 to 3 over count 2, index 1 gives 1.5, which rounds to 2.
    const int value = RoundHalfEven(static_cast<double>(step) * index + from);
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

Colour ToGrey(Colour colour) {
    const Colour c = colour & 0xFFFFFF;
    const int red = static_cast<int>(c % 256);
    // For 0x0080C0 the low two bytes 32960 / 256 give 128.75, so green becomes 129, not 128.
    const int green = RoundHalfEven((c % 65536) / 256.0);
    const int blue = RoundHalfEven(c / 65536.0);
    // Green or blue may round to 256 (low bytes 0xFFFF give 255.996), so the average can reach 256
    // before this limit.
    const int v = std::min(RoundHalfEven((red + green + blue) / 3.0), 255);
    return FromChannels(v, v, v);
}

Colour Lighten(Colour colour, int amount) {
    auto lift = [amount](int channel) { return std::min(std::abs(channel + amount), 255); };
    return FromChannels(lift(Channel(colour, 0)), lift(Channel(colour, 8)), lift(Channel(colour, 16)));
}

ColourRecord ToRecord(Colour colour) {
    return ColourRecord{static_cast<std::uint8_t>(Channel(colour, 16)),
                        static_cast<std::uint8_t>(Channel(colour, 8)),
                        static_cast<std::uint8_t>(Channel(colour, 0))};
}

std::vector<ColourRecord> InterpolateColours(int count, ColourRecord a, ColourRecord b) {
    std::vector<ColourRecord> records;
    if (count < 0) return records;
    records.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        // With count 0 the step is 0, so the one record equals a.
        records.push_back(ColourRecord{StepChannel(a.blue, b.blue, count, i),
                                       StepChannel(a.green, b.green, count, i),
                                       StepChannel(a.red, b.red, count, i)});
    }
    return records;
}

} // namespace kestrin::progressbar
