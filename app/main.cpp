// Kestrin's window program: shows the main window and runs until it is closed.
#include "platform/ui/Application.h"
#include "window/MainF.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

#ifdef _WIN32
// Windows always has its desktop.
bool HasDisplay() {
    return true;
}
#else
// Qt aborts with a terse message when there is no display; say plainly what to do instead.
bool HasDisplay() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
#endif

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "kestrin: no display found (DISPLAY and WAYLAND_DISPLAY are empty), so the window "
                     "cannot open.\nRun it in a virtual display instead:  xvfb-run -a kestrin\n"
                     "or use the command line:  kestrin-cli --help\n");
        return 1;
    }
    // Past a file-size limit (ulimit -f) a write fails with EFBIG and the run reports the file
    // that grew too large; the signal's default would end the program with no word.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    try {
        kestrin::ui::Application application(argc, argv);
        kestrin::MainF window;
        window.Show();
        return application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrin: %s\n", error.what());
        return 1;
    }
}
