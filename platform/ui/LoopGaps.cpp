/*
 * Measures how long the event loop goes between turns. A repeating timer calls Turn every few
 * milliseconds, and each call records the gap since the previous call along with the phase names
 * at both ends. The destructor writes the longest gap overall and the longest gap per starting
 * phase to a file.
 */
#include "platform/ui/LoopGaps.h"

#include "platform/ui/Host.h"

#include <chrono>
#include <fstream>
#include <map>
#include <optional>

namespace kestrin::ui {

namespace {

using Clock = std::chrono::steady_clock;
// The timer's period bounds the resolution: a loop that turns freely shows gaps of about this.
constexpr int kTurnMilliseconds = 5;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

struct LoopGapRecorder::Impl {
    std::string path;
    std::function<std::string()> phase;
    std::unique_ptr<TimerHost> timer;
    std::optional<Clock::time_point> lastTurn; // none before the first turn (the window's showing)
    std::string lastPhase;
    Clock::duration longest{};
    std::string longestFrom, longestTo;
    std::map<std::string, Clock::duration> longestByPhase;

    void Turn() {
        const Clock::time_point now = Clock::now();
        std::string current = phase();
        // The first tick only sets the starting point, since there is no gap to measure yet.
        if (!lastTurn) {
            lastTurn = now;
            lastPhase = std::move(current);
            return;
        }
        const Clock::duration gap = now - *lastTurn;
        if (gap > longest) {
            longest = gap;
            longestFrom = lastPhase;
            longestTo = current;
        }
        // Each gap is charged to the phase that was current when it began.
        Clock::duration& byPhase = longestByPhase[lastPhase];
        if (gap > byPhase) byPhase = gap;
        lastTurn = now;
        lastPhase = std::move(current);
    }

    void Write() const {
        // The file is replaced, and gaps print in milliseconds with one decimal, such as 12.3.
        std::ofstream out(path, std::ios::trunc);
        out.setf(std::ios::fixed);
        out.precision(1);
        out << "longest " << Milliseconds(longest) << " ms " << longestFrom << " -> " << longestTo << "\n";
        for (const auto& [name, gap] : longestByPhase)
            out << "phase " << name << " " << Milliseconds(gap) << " ms\n";
    }
};

LoopGapRecorder::LoopGapRecorder(std::string path, std::function<std::string()> phase)
    : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->phase = std::move(phase);
    impl_->timer = CreateTimerHost([impl = impl_.get()] { impl->Turn(); });
    impl_->timer->Start(kTurnMilliseconds);
}

LoopGapRecorder::~LoopGapRecorder() {
    // Stopping first keeps Turn from running while or after the results are written.
    impl_->timer->Stop();
    impl_->Write();
}

} // namespace kestrin::ui
