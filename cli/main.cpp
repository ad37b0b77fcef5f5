// kestrin-cli: the split and merge engine from a terminal or a script.
#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#include "cli/Terminal.h"
#include "engine/MergeRun.h"
#include "engine/SplitRun.h"
#include "engine/VerifyRun.h"

#include <iostream>

namespace {

using namespace kestrin;

constexpr int kStandardError = 2; // the descriptor, on both systems

// Progress values on stdout take precedence over the live line; with neither, no progress or byte
// callbacks are set and nothing is drawn. The lambdas capture line by reference, so line must
// outlive the run, as it does in main.
engine::RunCallbacks callbacksFor(const cli::CommandLine& command, cli::ProgressLine& line, bool live) {
    engine::RunCallbacks callbacks;
    if (command.progressValues) {
        // Flushed line by line, so that a reader of a pipe sees each value as it is made.
        callbacks.progress = [](int percent) { std::cout << percent << std::endl; };
    } else if (live) {
        callbacks.progress = [&line](int percent) { line.setPercent(percent); };
        callbacks.bytes = [&line](std::int64_t copied, std::int64_t total) { line.update(copied, total); };
    }
    // Clearing first keeps a message from landing in the middle of a half-drawn progress line.
    callbacks.message = [&line](const std::string& text) {
        line.clear();
        std::cerr << text << std::endl;
    };
    // Returns false from the moment an interrupt has been caught, which is how the run sees a
    // caught interrupt here.
    callbacks.yield = [] { return !cli::Terminal::Interrupted(); };
    return callbacks;
}

engine::RunResult runCommand(const cli::CommandLine& command, const engine::RunCallbacks& callbacks) {
    if (command.action == cli::CommandLine::Action::Split) {
        // The fields are passed as they stand: Okbs is true for --kb and Option3 is true for --mb.
        engine::SplitInputs inputs{.txtPsd = command.path,
                                   .Text1 = command.folder,
                                   .Text2 = command.sizeText,
                                   .Okbs = !command.megabytes,
                                   .Option3 = command.megabytes,
                                   .checksum = command.checksum};
        return engine::Split(inputs, callbacks);
    }
    if (command.action == cli::CommandLine::Action::Verify) return engine::Verify(command.path, callbacks);
    engine::MergeInputs inputs{true, command.path, command.folder};
    return engine::Merge(inputs, callbacks);
}

// 130 for Stopped matches the usage text's "interrupted"; any outcome other than Completed and
// Stopped becomes 1.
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
    std::vector<std::string> args = cli::Terminal::Start(argc, argv);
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
    // Interrupts are caught only after the command is known to be valid, so the usage and help
    // exits keep the default signal handling.
    cli::Terminal::CatchInterrupts();
    cli::ProgressLine line(kStandardError);
    engine::RunResult result =
        runCommand(command, callbacksFor(command, line, cli::Terminal::ErrorIsTerminal()));
    // Clearing the line and flushing stdout before the final message keep the last progress output
    // from mixing with it.
    line.clear();
    std::cout.flush();
    if (result.outcome == engine::RunOutcome::Stopped) std::cerr << "已中断!" << std::endl;
    return exitStatusOf(result.outcome);
}
