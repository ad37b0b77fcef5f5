#pragma once

#include "engine/ChunkPlan.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kestrin::engine {

// The window's inputs to a split, by the names of its controls.
struct SplitInputs {
    bool opDelFale = true; // split mode selected
    std::string txtPsd;    // the source file
    std::string Text1;     // the target folder
    std::string Text2;     // the piece size text, exactly as typed
    bool Okbs = true;      // KB selected
    bool Option3 = false;  // MB selected
    // Also write NAME.sha256 beside the index (kestrin-cli split --checksum); the window never does.
    bool checksum = false;
};

// The window's inputs to a merge.
struct MergeInputs {
    bool GetFile = true; // merge mode selected
    std::string txtPsd;  // the split index file
    std::string Text1;   // the target folder
};

// How a run reports to its front end. Every callback may be empty.
struct RunCallbacks {
    // The progress bar's value, 0 to 100: after every chunk, in between while a large chunk is
    // copied (never going back), and 0 when a run that passed its input checks ends (after
    // its message; a stopped run reports nothing).
    std::function<void(int percent)> progress;
    // A message for the user (UTF-8): a refused input, a failure, or completion.
    std::function<void(const std::string& text)> message;
    // Lets the front end process its pending events; false asks the run to stop cleanly. After
    // a false the run calls no callback again: it cleans up and returns RunOutcome::Stopped.
    std::function<bool()> yield;
    // Bytes copied so far out of the total, for a front end that shows throughput.
    std::function<void(std::int64_t copied, std::int64_t total)> bytes;
};

// Tuning of a run; the defaults are the program's.
struct RunOptions {
    std::int64_t chunkLimit = kChunkLimit;
    // The most bytes copied between two yields.
    std::int64_t yieldBytes = std::int64_t{64} << 20;
    // Copy steps are sized to take about this long at the measured speed (at most yieldBytes),
    // so that a slow disk does not keep the front end waiting; zero copies yieldBytes a step.
    std::chrono::milliseconds stepTime{50};
    // Use the kernel's file-to-file copy where the file systems allow it.
    bool kernelCopy = true;
    std::size_t bufferSize = std::size_t{4} << 20;
};

enum class RunOutcome {
    NotRun,    // the window is in the other mode: nothing happened
    Refused,   // an input check stopped the run before anything was written
    Failed,    // a file operation failed during the run
    Stopped,   // yield asked the run to stop
    Completed, // every file is written and flushed
};

struct RunResult {
    RunOutcome outcome = RunOutcome::NotRun;
    std::string message; // what was shown through the message callback, if anything
};

} // namespace kestrin::engine
