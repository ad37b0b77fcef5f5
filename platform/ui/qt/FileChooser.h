#pragma once

#include "platform/ui/Dialogs.h"

#include <string>

class QFileDialog;

namespace kestrin::ui {

// Prepares Qt's file dialog for a file or folder request; the caller shows it.
class FileChooser {
  public:
    // Open or save, the filters worded exactly as the request gives them (each still filtering by
    // its patterns), the title, the flags and the start folder.
    static void SetUp(QFileDialog& dialog, const FileRequest& request);
    // Folders only, the title, and the start folder (the home folder when it gives none).
    static void SetUp(QFileDialog& dialog, const FolderRequest& request);
    // Shows the dialog modally: the chosen path, empty when cancelled.
    static std::string Show(QFileDialog& dialog);
};

} // namespace kestrin::ui
