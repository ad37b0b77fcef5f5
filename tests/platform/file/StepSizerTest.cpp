#include "platform/file/StepSizer.h"

#include <gtest/gtest.h>

namespace kestrin::file {
namespace {

using namespace std::chrono_literals;

TEST(StepSizer, StepsTakeAboutTheTargetTimeAtTheMeasuredSpeed) {
    StepSizer sizer(50ms);
    const std::int64_t max = std::int64_t{64} << 20;
    EXPECT_EQ(sizer.next(max), StepSizer::kFirstStep);
    // A USB stick at 20 MB/s: a step of 1 MB (1,000,000 bytes) in 50 ms.
    sizer.took(2'000'000, 100ms);
    EXPECT_EQ(sizer.next(max), 1'000'000 / StepSizer::kMinStep * StepSizer::kMinStep);
    // A step served from the cache: the next one grows at most twofold.
    sizer.took(196608, 83us);
    EXPECT_LE(sizer.next(max), 2 * 196608);
    // A fast disk, measured again and again: the steps grow up to the most the caller allows.
    for (int i = 0; i < 20; ++i)
        sizer.took(400'000'000, 100ms);
    EXPECT_EQ(sizer.next(max), max);
    EXPECT_EQ(sizer.next(1000), 1000);
    // A disk that stalls: never below the smallest step.
    for (int i = 0; i < 20; ++i)
        sizer.took(65536, 10s);
    EXPECT_EQ(sizer.next(max), StepSizer::kMinStep);
}

} // namespace
} // namespace kestrin::file
