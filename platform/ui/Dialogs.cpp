#include "platform/ui/Dialogs.h"

#include "platform/file/Path.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/FileChooser.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <array>
#include <utility>

namespace kestrin::ui {

namespace {

Dialogs::Responder& CurrentResponder() {
    static Dialogs::Responder responder;
    return responder;
}

QWidget* OwnerWidget(HWND owner) {
    if (Window* window = Window::FromHandle(owner)) return window->TopLevel().Backend().Widget();
    return QApplication::activeWindow();
}

constexpr std::array<std::pair<QMessageBox::StandardButton, int>, 7> kAnswers{{
    {QMessageBox::Ok, vbOK},
    {QMessageBox::Cancel, vbCancel},
    {QMessageBox::Abort, vbAbort},
    {QMessageBox::Retry, vbRetry},
    {QMessageBox::Ignore, vbIgnore},
    {QMessageBox::Yes, vbYes},
    {QMessageBox::No, vbNo},
}};

// The buttons of style & 7, in the order the platform shows them.
QMessageBox::StandardButtons ButtonsOf(int style) {
    switch (style & 7) {
    case vbOKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case vbAbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case vbYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case vbYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case vbRetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

} // namespace

void Dialogs::SetResponder(Responder responder) {
    CurrentResponder() = std::move(responder);
}

int Dialogs::MessageBox(std::string_view text, int style, std::string_view title) {
    if (const auto& answer = CurrentResponder().messageBox)
        return answer(MessageBoxRequest{std::string(text), style, std::string(title)});
    QMessageBox box(IconOf(style), QtConvert::ToQString(title), QtConvert::ToQString(text), ButtonsOf(style),
                    OwnerWidget(0));
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (auto [button, code] : kAnswers)
        if (button == pressed) return code;
    // Closed without a button: the box's cancel answer, or OK when it has only OK.
    return (style & 7) == vbOKOnly ? vbOK : vbCancel;
}

std::string Dialogs::ChooseFile(const FileRequest& request) {
    if (const auto& answer = CurrentResponder().file) return answer(request);
    QFileDialog dialog(OwnerWidget(0));
    FileChooser::SetUp(dialog, request);
    return FileChooser::Show(dialog);
}

std::string Dialogs::ChooseFolder(const FolderRequest& request) {
    if (const auto& answer = CurrentResponder().folder) return answer(request);
    QFileDialog dialog(OwnerWidget(request.owner));
    FileChooser::SetUp(dialog, request);
    const std::string folder = FileChooser::Show(dialog);
    return folder.empty() ? folder : WithTrailingSlash(folder);
}

std::vector<std::string> Dialogs::NameFilters(std::string_view filter) {
    std::vector<std::string> result;
    if (filter.empty()) return result;
    const std::vector<std::string> parts = Split(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (std::string pattern : Split(parts[i + 1], ';')) {
            // On this platform a name need not have a dot: "*.*" is every file.
            if (pattern == "*.*") pattern = "*";
            if (pattern.empty()) continue;
            patterns += (patterns.empty() ? "" : " ") + pattern;
        }
        result.push_back(parts[i] + " (" + patterns + ")");
    }
    return result;
}

std::string Dialogs::WithTrailingSlash(std::string path) {
    file::EnsureTrailingBackslash(path);
    return path;
}

} // namespace kestrin::ui
