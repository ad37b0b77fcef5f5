#pragma once

#include <string>
#include <vector>

namespace kestrin::cli {

// What the command line needs from the system it runs on; Terminal.cpp is the POSIX side,
// win32/Terminal.cpp the Windows one.
class Terminal {
  public:
    // Readies the terminal for the program's UTF-8 text and returns the arguments after the
    // program's name, in UTF-8.
    static std::vector<std::string> Start(int argc, char** argv);
    // From now on the system's requests to stop (Ctrl-C and the like) set Interrupted instead
    // of ending the program, so that a run can stop cleanly.
    static void CatchInterrupts();
    static bool Interrupted();
    // Whether standard error is a terminal, where a live progress line makes sense.
    static bool ErrorIsTerminal();
};

} // namespace kestrin::cli
