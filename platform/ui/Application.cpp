#include "platform/ui/Application.h"

#include "platform/gdi/Font.h"
#include "platform/ui/qt/Translations.h"

#include <QApplication>
#include <QFont>

#include <memory>

namespace kestrin::ui {

namespace {

std::unique_ptr<QApplication>& OwnedApp() {
    static std::unique_ptr<QApplication> app;
    return app;
}

} // namespace

Application::Application(int& argc, char** argv) {
    if (!QApplication::instance()) {
        OwnedApp() = std::make_unique<QApplication>(argc, argv);
        owns_ = true;
    }
    Prepare();
}

Application::~Application() {
    if (owns_) OwnedApp().reset();
}

void Application::Prepare() {
    // The program's font names its Song face by its Chinese and English names.
    QFont::insertSubstitution(QStringLiteral("宋体"), QString::fromLatin1(gdi::kSongFamily));
    QFont::insertSubstitution(QStringLiteral("SimSun"), QString::fromLatin1(gdi::kSongFamily));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallChineseTranslations();
}

int Application::Run() {
    return QApplication::exec();
}

void Application::Quit(int exitCode) {
    QApplication::exit(exitCode);
}

void Application::Ensure() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kestrin";
    static char* argv[] = {name, nullptr};
    OwnedApp() = std::make_unique<QApplication>(argc, argv);
    Prepare();
}

} // namespace kestrin::ui
