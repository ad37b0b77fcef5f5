#pragma once

#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace kestrin::cli {

// How a kestrin-cli process ended: its exit status (-1 when a signal ended it, then signal
// says which), and what it wrote to stdout (when captured) and stderr.
struct Outcome {
    int status = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

} // namespace kestrin::cli

#ifdef _WIN32
#include "tests/cli/win32/CliProcess.h"
#else

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace kestrin::cli {

// What a test changes in the child's surroundings.
struct CliSetup {
    int stdoutFd = -1;                    // the child's stdout; -1 captures it
    rlim_t fileSizeLimit = RLIM_INFINITY; // the child's limit on the size of a file it writes
};

// kestrin-cli started in folder with args. Its stderr, and its stdout unless the test hands it
// a descriptor, go to files read back when it has ended.
class CliProcess {
  public:
    CliProcess(const std::vector<std::string>& args, const std::string& folder, CliSetup setup = {}) {
        std::vector<char*> argv{const_cast<char*>(KESTRIN_CLI_PATH)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        mPid = ::fork();
        if (mPid == 0) startChild(argv, folder, setup);
    }

    // A test that ends early does not leave its child running.
    ~CliProcess() {
        if (mPid <= 0) return;
        ::kill(mPid, SIGKILL);
        ::waitpid(mPid, nullptr, 0);
    }
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    pid_t pid() const { return mPid; }

    Outcome wait() {
        int status = 0;
        ::waitpid(std::exchange(mPid, -1), &status, 0);
        Outcome o{WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                  test::ReadFile(outPath()), test::ReadFile(errPath())};
        return o;
    }

  private:
    std::string outPath() const { return mCapture / "out"; }
    std::string errPath() const { return mCapture / "err"; }

    [[noreturn]] void startChild(std::vector<char*>& argv, const std::string& folder, const CliSetup& setup) {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        int out = setup.stdoutFd >= 0 ? setup.stdoutFd
                                      : ::open(outPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(::open(errPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        struct rlimit limit {
            setup.fileSizeLimit, setup.fileSizeLimit
        };
        if (setup.fileSizeLimit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execv(KESTRIN_CLI_PATH, argv.data());
        ::_exit(127);
    }

    test::TempFolder mCapture;
    pid_t mPid = -1;
};

} // namespace kestrin::cli

#endif

namespace kestrin::cli {

// Runs kestrin-cli with args in folder to its end, stdout and stderr captured.
inline Outcome runCli(const std::vector<std::string>& args, const std::string& folder) {
    return CliProcess(args, folder).wait();
}

} // namespace kestrin::cli
