#include "cli/Terminal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <io.h>
#include <windows.h>
// windows.h comes after the program's own headers: its macros must not meet them.

namespace kestrin::cli {

namespace {

std::atomic<bool> gInterrupted{false};
// The console's code page before ours; the console outlives the program and is the user's.
UINT gOutputCodePage = 0;

void restoreOutputCodePage() {
    if (gOutputCodePage != 0) ::SetConsoleOutputCP(gOutputCodePage);
}

// Ctrl-C, Ctrl-Break and a closed console window ask the run to stop; the handler runs on a
// thread of its own, which the system ends the process after once the handler returns for a
// closing window, so that one waits a moment for the run to stop.
BOOL WINAPI onControl(DWORD event) {
    gInterrupted = true;
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        ::Sleep(4000);
    return TRUE;
}

std::string utf8Of(const wchar_t* text) {
    int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(n > 0 ? static_cast<std::size_t>(n) : 1, '\0');
    if (n > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), n, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

} // namespace

// The arguments come from the wide command line: the narrow ones are in the ANSI code page,
// which cannot hold every file name.
std::vector<std::string> Terminal::Start(int, char**) {
    gOutputCodePage = ::GetConsoleOutputCP();
    if (gOutputCodePage != 0 && gOutputCodePage != CP_UTF8) {
        ::SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreOutputCodePage);
    }
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(utf8Of(wide[i]));
    ::LocalFree(wide);
    return args;
}

void Terminal::CatchInterrupts() {
    ::SetConsoleCtrlHandler(onControl, TRUE);
}

bool Terminal::Interrupted() {
    return gInterrupted;
}

bool Terminal::ErrorIsTerminal() {
    return ::_isatty(::_fileno(stderr)) != 0;
}

} // namespace kestrin::cli
