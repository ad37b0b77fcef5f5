#include "platform/ui/Timer.h"

#include "platform/ui/Host.h"

namespace kestrin::ui {

Timer::Timer()
    : host_(CreateTimerHost([this] {
          // Tick may disable or re-arm the timer; a copy keeps the handler alive while it runs.
          if (auto tick = Tick) tick();
      })) {}

Timer::~Timer() = default;

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Apply();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

void Timer::Apply() {
    // Setting either property restarts the count, as the classic timer does.
    if (enabled_ && interval_ > 0)
        host_->Start(interval_);
    else
        host_->Stop();
}

} // namespace kestrin::ui
