/*
 * Wraps the host's application object. The constructor records whether it created one, so the
 * destructor destroys only its own. Ensure creates one on demand with a fixed argument list.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Host.h"

namespace kestrin::ui {

Application::Application(int& argc, char** argv) {
    owns_ = host::CreateApplication(argc, argv);
    Prepare();
}

Application::~Application() {
    if (owns_) host::DestroyApplication();
}

void Application::Prepare() {
    host::PrepareApplication();
}

int Application::Run() {
    return host::RunEventLoop();
}

void Application::Quit(int exitCode) {
    host::ExitEventLoop(exitCode);
}

void Application::Ensure() {
    if (host::HasApplication()) return;
    // These are static so that argc and argv, passed by reference and pointer, outlive this call.
    static int argc = 1;
    static char name[] = "kestrin";
    static char* argv[] = {name, nullptr};
    host::CreateApplication(argc, argv);
    Prepare();
}

} // namespace kestrin::ui
