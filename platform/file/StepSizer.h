#pragma once

#include <chrono>
#include <cstdint>

namespace kestrin::file {

// Sizes copy steps so that one step takes about a given time at the speed measured so far:
// a fast disk gets large steps (few calls), a slow USB stick small ones, so that whoever waits
// between steps (a window that wants to repaint, a user who wants to stop) never waits long.
class StepSizer {
  public:
    static constexpr std::int64_t kMinStep = 64 * 1024;
    static constexpr std::int64_t kFirstStep = 1024 * 1024;

    explicit StepSizer(std::chrono::nanoseconds target = std::chrono::milliseconds(50)) : mTarget(target) {}

    // The next step's length, at most maxStep.
    std::int64_t next(std::int64_t maxStep) const;
    // Tells how long a step of bytes took.
    void took(std::int64_t bytes, std::chrono::nanoseconds elapsed);

  private:
    std::chrono::nanoseconds mTarget;
    // Speeds in bytes per second, 0 until the first step is measured: the latest step's and a
    // running average. A step served from the cache looks fast; taking the slower of the two
    // and growing a step at most twofold keeps one such step from making the next one huge.
    double mLatest = 0;
    double mAverage = 0;
    std::int64_t mLastStep = 0;
};

} // namespace kestrin::file
