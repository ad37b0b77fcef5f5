#pragma once

#include "engine/RunTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrin::test {

// Collects what a run reports: every progress value and every message, in order.
struct RunRecorder {
    std::vector<int> progress;
    std::vector<std::string> messages;
    int yields = 0;
    // Yields until the bar reached 100, i.e. while bytes were copied; the waits for the disk
    // after the last byte yield on top of these, as often as the disk takes.
    int copyYields = -1;
    // Callbacks made after the yield callback answered false: a stopped run makes none.
    int callsAfterStop = 0;
    bool stopAnswered = false;
    // Answer for the yield callback; by default the run goes on.
    std::function<bool(int yieldNumber)> answer = [](int) { return true; };

    engine::RunCallbacks callbacks() {
        engine::RunCallbacks c;
        c.progress = [this](int value) {
            callsAfterStop += stopAnswered;
            progress.push_back(value);
            if (value == 100 && copyYields < 0) copyYields = yields;
        };
        c.message = [this](const std::string& text) {
            callsAfterStop += stopAnswered;
            messages.push_back(text);
        };
        c.yield = [this] {
            callsAfterStop += stopAnswered;
            stopAnswered = !answer(++yields);
            return !stopAnswered;
        };
        return c;
    }
};

} // namespace kestrin::test
