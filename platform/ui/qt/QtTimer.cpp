#include "platform/ui/Host.h"

#include <QTimer>

namespace kestrin::ui {

namespace {

class QtTimer final : public TimerHost {
  public:
    explicit QtTimer(std::function<void()> tick) {
        // Precise: the window benchmark's loop-gap recorder counts on a 5 ms period.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }

  private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<TimerHost> CreateTimerHost(std::function<void()> tick) {
    return std::make_unique<QtTimer>(std::move(tick));
}

} // namespace kestrin::ui
