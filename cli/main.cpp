// kestrin-cli: the split and merge engine from a terminal or a script.
#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#include "engine/MergeRun.h"
#include "engine/SplitRun.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

using namespace kestrin;

volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) {
    gInterrupted = 1;
}

// Ctrl-C, kill, a closed terminal and Ctrl-\ ask the running split or merge to stop cleanly
// instead of killing it halfway. A reader of stdout that has gone away and a file-size limit
// must not kill it either: the write fails instead (EPIPE, EFBIG) and the run ends on its own
// terms, with its message.
void catchSignals() {
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

engine::RunCallbacks callbacksFor(const cli::CommandLine& command, cli::ProgressLine& line, bool live) {
    engine::RunCallbacks callbacks;
    if (command.progressValues) {
        // Flushed line by line, so that a reader of a pipe sees each value as it is made.
        callbacks.progress = [](int percent) { std::cout << percent << std::endl; };
    } else if (live) {
        callbacks.progress = [&line](int percent) { line.setPercent(percent); };
        callbacks.bytes = [&line](std::int64_t copied, std::int64_t total) { line.update(copied, total); };
    }
    callbacks.message = [&line](const std::string& text) {
        line.clear();
        std::cerr << text << std::endl;
    };
    callbacks.yield = [] { return gInterrupted == 0; };
    return callbacks;
}

engine::RunResult runCommand(const cli::CommandLine& command, const engine::RunCallbacks& callbacks) {
    if (command.action == cli::CommandLine::Action::Split) {
        engine::SplitInputs inputs{
            true, command.path, command.folder, command.sizeText, !command.megabytes, command.megabytes};
        return engine::Split(inputs, callbacks);
    }
    engine::MergeInputs inputs{true, command.path, command.folder};
    return engine::Merge(inputs, callbacks);
}

int exitStatusOf(engine::RunOutcome outcome) {
    switch (outcome) {
    case engine::RunOutcome::Completed:
        return 0;
    case engine::RunOutcome::Stopped:
        return 130;
    default:
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    cli::CommandLine command;
    std::string error;
    if (!cli::CommandLine::Parse(args, command, error)) {
        std::cerr << "kestrin-cli: " << error << "\n\n" << cli::CommandLine::UsageText();
        return 2;
    }
    if (command.action == cli::CommandLine::Action::Help) {
        std::cout << cli::CommandLine::UsageText();
        return 0;
    }
    catchSignals();
    cli::ProgressLine line(STDERR_FILENO);
    engine::RunResult result = runCommand(command, callbacksFor(command, line, ::isatty(STDERR_FILENO) == 1));
    line.clear();
    std::cout.flush();
    if (result.outcome == engine::RunOutcome::Stopped) std::cerr << "已中断!" << std::endl;
    return exitStatusOf(result.outcome);
}
