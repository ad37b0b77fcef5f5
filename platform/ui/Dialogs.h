#pragma once

#include "platform/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin::ui {

struct MessageBoxRequest {
    std::string text;
    int style = vbOKOnly; // buttons (0-5) + icon (16, 32, 48, 64)
    std::string title;
};

// Open-file flags the choosers honour.
constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x2;
constexpr std::uint32_t OFN_HIDEREADONLY = 0x4;
constexpr std::uint32_t OFN_CREATEPROMPT = 0x2000;

struct FileRequest {
    bool save = false;    // the save dialog, else the open dialog
    std::string fileName; // proposed name (save dialog)
    std::string filter;   // "description|pattern|description|pattern", patterns split by ";"
    std::string title;
    std::uint32_t flags = 0; // OFN_...
    std::string startFolder; // where the chooser opens, when it exists
};

struct FolderRequest {
    std::string title;
    HWND owner = 0;
    std::string startFolder; // where the chooser opens, when it exists; else the home folder
};

// Modal message box and the file and folder choosers. A test installs a Responder that answers
// in place of the modal dialog (and can record what was asked).
class Dialogs {
  public:
    // Returns the button pressed (vbOK, vbCancel, vbYes, ...).
    static int MessageBox(std::string_view text, int style, std::string_view title);
    // The chosen path; empty when cancelled.
    static std::string ChooseFile(const FileRequest& request);
    // The chosen folder ending in "/"; empty when cancelled.
    static std::string ChooseFolder(const FolderRequest& request);

    struct Responder {
        std::function<int(const MessageBoxRequest&)> messageBox;
        std::function<std::string(const FileRequest&)> file;
        std::function<std::string(const FolderRequest&)> folder;
    };
    // Replaces the real dialogs until called again with an empty responder.
    static void SetResponder(Responder responder);

    // The chooser's name filters ("description (patterns)") of a "description|pattern" filter;
    // "*.*" means every file.
    static std::vector<std::string> NameFilters(std::string_view filter);
    static std::string WithTrailingSlash(std::string path);
};

} // namespace kestrin::ui
