#pragma once

#include <cmath>

namespace kestrin::gdi {

// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -1.5 -> -2): how every
// fractional size, position and colour channel of the drawing becomes a whole number.
inline int RoundHalfEven(double value) {
    // std::lrint rounds in the default rounding mode: to nearest, halves to even.
    return static_cast<int>(std::lrint(value));
}

} // namespace kestrin::gdi
