// The modal message box and the file and folder choosers, on Qt.

#include "platform/ui/Host.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/FileChooser.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <array>
#include <utility>

namespace kestrin::ui::host {

namespace {

// Dialogs are parented to the top-level widget of the given window. When the handle names no
// window, the currently active Qt window is used, which may be none.
QWidget* OwnerWidget(HWND owner) {
    if (Window* window = Window::FromHandle(owner)) return WindowBackend::Of(window->TopLevel()).Widget();
    return QApplication::activeWindow();
}

// Maps each Qt button to the answer code MessageBox returns; a result not listed here falls to the
// close rule below.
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
    // The low three bits select the button set; vbOKOnly and any unlisted value give a lone OK.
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
    // Bits 4–6 select the icon; no match means no icon.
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

} // namespace

int MessageBox(std::string_view text, int style, std::string_view title) {
    // The owner handle is 0, so the box is parented to whichever Qt window is active.
    QMessageBox box(IconOf(style), QtConvert::ToQString(title), QtConvert::ToQString(text), ButtonsOf(style),
                    OwnerWidget(0));
    // The result of exec is cast back to the button type and looked up in kAnswers.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (auto [button, code] : kAnswers)
        if (button == pressed) return code;
    // Closed without a button: the box's cancel answer, or OK when it has only OK.
    return (style & 7) == vbOKOnly ? vbOK : vbCancel;
}

std::string ChooseFile(const FileRequest& request) {
    // ChooseFile takes no owner from the request and parents to the active window; ChooseFolder
    // uses request.owner.
    QFileDialog dialog(OwnerWidget(0));
    FileChooser::SetUp(dialog, request);
    // Show blocks in the dialog's modal loop until it closes.
    return FileChooser::Show(dialog);
}

std::string ChooseFolder(const FolderRequest& request) {
    QFileDialog dialog(OwnerWidget(request.owner));
    FileChooser::SetUp(dialog, request);
    return FileChooser::Show(dialog);
}

} // namespace kestrin::ui::host
