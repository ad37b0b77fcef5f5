#include "platform/ui/win32/SystemWindows.h"

#include <algorithm>
#include <map>

namespace kestrin::ui {

namespace {

// A thread timer of the system (SetTimer without a window), ticking on the window's thread.
class SystemTimer final : public TimerHost {
  public:
    explicit SystemTimer(std::function<void()> tick) : tick_(std::move(tick)) {}
    ~SystemTimer() override { Stop(); }
    void Start(int milliseconds) override {
        Stop();
        id_ = SetTimer(nullptr, 0, static_cast<UINT>(std::max(milliseconds, 1)), &Tick);
        if (id_) Running()[id_] = this;
    }
    void Stop() override {
        if (!id_) return;
        KillTimer(nullptr, id_);
        Running().erase(id_);
        id_ = 0;
    }

  private:
    static std::map<UINT_PTR, SystemTimer*>& Running() {
        static std::map<UINT_PTR, SystemTimer*> timers;
        return timers;
    }
    static void CALLBACK Tick(::HWND, ::UINT, UINT_PTR id, DWORD) {
        auto it = Running().find(id);
        if (it == Running().end()) return;
        // The tick may stop or destroy the timer: run a copy of it.
        auto tick = it->second->tick_;
        tick();
    }

    std::function<void()> tick_;
    UINT_PTR id_ = 0;
};

} // namespace

std::unique_ptr<TimerHost> CreateTimerHost(std::function<void()> tick) {
    return std::make_unique<SystemTimer>(std::move(tick));
}

} // namespace kestrin::ui
