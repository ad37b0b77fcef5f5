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
    double mBytesPerSecond = 0; // 0 until the first step is measured
};

} // namespace kestrin::file
