#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kestrin::ui {

// Measures how long the window's thread goes without turning its event loop, for the window
// benchmark. A fine timer notes every turn; when the recorder ends it writes the longest gap
// between two turns to its file, with the phase the program was in when the gap began and when
// it ended (the words phase() returns), and the longest gap that began in each phase:
//   longest 12.4 ms copying -> copying
//   phase copying 12.4 ms
//   phase idle 5.2 ms
// Create it on the window's thread; it counts from the loop's first turn, so the window's
// showing is left out.
class LoopGapRecorder {
  public:
    LoopGapRecorder(std::string path, std::function<std::string()> phase);
    ~LoopGapRecorder();
    LoopGapRecorder(const LoopGapRecorder&) = delete;
    LoopGapRecorder& operator=(const LoopGapRecorder&) = delete;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kestrin::ui
