#pragma once

#include <functional>
#include <memory>

namespace kestrin::ui {

class TimerHost;

// A timer on the user-interface thread: while enabled with an interval above 0, Tick runs every
// Interval milliseconds from the message loop.
class Timer {
  public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> Tick;

  private:
    void Apply();
    std::unique_ptr<TimerHost> host_;
    int interval_ = 0;
    bool enabled_ = true;
};

} // namespace kestrin::ui
