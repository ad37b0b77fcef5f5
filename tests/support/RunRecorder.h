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
    // Answer for the yield callback; by default the run goes on.
    std::function<bool(int yieldNumber)> answer = [](int) { return true; };

    engine::RunCallbacks callbacks() {
        engine::RunCallbacks c;
        c.progress = [this](int value) { progress.push_back(value); };
        c.message = [this](const std::string& text) { messages.push_back(text); };
        c.yield = [this] { return answer(++yields); };
        return c;
    }
};

} // namespace kestrin::test
