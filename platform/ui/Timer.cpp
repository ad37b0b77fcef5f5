#include "platform/ui/Timer.h"

#include <QTimer>

namespace kestrin::ui {

struct Timer::Impl {
    QTimer timer;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
        // Tick may disable or re-arm the timer; a copy keeps the handler alive while it runs.
        if (auto tick = Tick) tick();
    });
}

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
        impl_->timer.start(interval_);
    else
        impl_->timer.stop();
}

} // namespace kestrin::ui
