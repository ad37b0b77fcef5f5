#pragma once

namespace kestrin::ui {

// The program's connection to the windowing host. Create one before any window; Run is the
// message loop, which ends when the last form is unloaded (or Quit is called).
class Application {
  public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int Run();
    static void Quit(int exitCode = 0);
    // Creates the application object when there is none yet (tests, tools); the host platform is
    // the backend's choice (with Qt: QT_QPA_PLATFORM, e.g. "offscreen").
    static void Ensure();

  private:
    static void Prepare();
    bool owns_ = false;
};

} // namespace kestrin::ui
