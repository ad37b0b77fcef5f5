#pragma once

#include <chrono>
#include <cstdint>

namespace kestrin::cli {

// A live progress line on a terminal: percentage and throughput, redrawn in place at most a
// few times a second, and cleared before any message is printed.
class ProgressLine {
  public:
    explicit ProgressLine(int fd);

    // Redraws the line for copied bytes out of total, with the last percentage set.
    void update(std::int64_t copied, std::int64_t total);
    void setPercent(int percent) { mPercent = percent; }
    void clear();

  private:
    void draw(std::int64_t copied);

    int mFd;
    int mPercent = 0;
    bool mShown = false;
    std::chrono::steady_clock::time_point mStart;
    std::chrono::steady_clock::time_point mLastDraw;
};

} // namespace kestrin::cli
