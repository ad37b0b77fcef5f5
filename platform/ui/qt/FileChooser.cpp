/*
 * Configures a QFileDialog from a file or folder request and runs it modally. The two SetUp
 * overloads map the request's title, mode, flags, filters and start folder onto the dialog. Show
 * then execs it and returns the first selected path, or an empty string. Both start folders go
 * through StartFolder, which falls back when the requested folder is empty or does not exist.
 */
#include "platform/ui/qt/FileChooser.h"

#include "platform/ui/qt/QtConvert.h"

#include <QDir>
#include <QFileDialog>

namespace kestrin::ui {

namespace {

// The folder to start in: the requested one when it exists, else `fallback`.
QString StartFolder(const std::string& requested, const QString& fallback) {
    const QString folder = QtConvert::ToQString(requested);
    // An empty request counts as a missing folder, so the fallback is returned without asking
    // QDir.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : fallback;
}

} // namespace

void FileChooser::SetUp(QFileDialog& dialog, const FileRequest& request) {
    dialog.setWindowTitle(QtConvert::ToQString(request.title));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Save dialogs confirm overwrites by default in Qt; that check is switched off unless the
    // request sets OFN_OVERWRITEPROMPT.
    if (request.save && !(request.flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (request.flags & OFN_HIDEREADONLY) dialog.setOption(QFileDialog::ReadOnly, false);
    // The descriptions already name their patterns ("所有文件(*.*)"): Qt's own copy of the
    // pattern behind them stays hidden, though it still does the filtering.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const std::string& f : Dialogs::NameFilters(request.filter))
        filters << QtConvert::ToQString(f);
    // An empty list is not passed on, so the dialog's filters stay untouched.
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // File requests pass an empty fallback, so a missing folder leaves the dialog's directory as
    // Qt chose it; folder requests fall back to the home folder instead.
    const QString start = StartFolder(request.startFolder, QString());
    if (!start.isEmpty()) dialog.setDirectory(start);
    if (!request.fileName.empty()) dialog.selectFile(QtConvert::ToQString(request.fileName));
}

void FileChooser::SetUp(QFileDialog& dialog, const FolderRequest& request) {
    dialog.setWindowTitle(QtConvert::ToQString(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(StartFolder(request.startFolder, QDir::homePath()));
}

std::string FileChooser::Show(QFileDialog& dialog) {
    // A cancelled dialog, or one accepted with nothing selected, yields an empty string. Only the
    // first of several selections is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

} // namespace kestrin::ui
