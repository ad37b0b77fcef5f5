/*
 * Checks that RoundHalfEven sends exact halves to the even integer, negative halves included, and
 * rounds other values to the nearest integer.
 */
#include "platform/gdi/Rounding.h"

#include <gtest/gtest.h>

namespace kestrin::gdi {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(7.5), 8);
    EXPECT_EQ(RoundHalfEven(6.5), 6);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(33.333), 33);
}

} // namespace
} // namespace kestrin::gdi
