#include "cli/Terminal.h"

#include <csignal>
#include <unistd.h>

namespace kestrin::cli {

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) {
    gInterrupted = 1;
}

} // namespace

std::vector<std::string> Terminal::Start(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Ctrl-C, kill, a closed terminal and Ctrl-\ ask the running split or merge to stop cleanly
// instead of killing it halfway. A reader of stdout that has gone away and a file-size limit
// must not kill it either: the write fails instead (EPIPE, EFBIG) and the run ends on its own
// terms, with its message.
void Terminal::CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Terminal::Interrupted() {
    return gInterrupted != 0;
}

bool Terminal::ErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace kestrin::cli
