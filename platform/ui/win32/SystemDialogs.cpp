// The modal message box and the file and folder choosers: the system's own.

#include "platform/file/win32/WidePath.h"
#include "platform/ui/win32/SystemWindows.h"
#include "platform/ui/win32/Win32Window.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

namespace kestrin::ui::host {

namespace {

using file::win32::Utf16Of;
using file::win32::Utf8Of;

::HWND OwnerOf(HWND owner) {
    // A window of ours is replaced by the system handle of its top-level form, so the form owns
    // the dialog. For 0 or a handle that is not ours, the active window owns it.
    if (Window* window = Window::FromHandle(owner)) return Win32Window::Of(window->TopLevel()).Handle();
    return GetActiveWindow();
}

// "description|pattern|description|pattern" as the system's filter: each part ends with a
// NUL, the whole with a second one.
std::wstring SystemFilter(const std::string& filter) {
    std::wstring wide = Utf16Of(filter);
    // An empty filter stays empty, and ChooseFile then passes no filter at all.
    if (wide.empty()) return {};
    for (wchar_t& c : wide)
        if (c == L'|') c = L'\0';
    // For example, "Text|*.txt" becomes "Text\0*.txt\0\0": the first added NUL ends the last part
    // and the second ends the list.
    wide.push_back(L'\0');
    wide.push_back(L'\0');
    return wide;
}

DWORD FolderAttributes(const std::string& folder) {
    // An empty path counts as missing and is never handed to GetFileAttributesW.
    return folder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(Utf16Of(folder).c_str());
}

bool IsFolder(const std::string& folder) {
    const DWORD attributes = FolderAttributes(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The chooser opens in the start folder; a folder that is not there leaves the choice to it.
int CALLBACK FolderStart(::HWND dialog, ::UINT msg, ::LPARAM, ::LPARAM data) {
    // data is the start folder's wide string, or 0 when there is none. That string lives in
    // ChooseFolder's frame for as long as the modal browser runs.
    if (msg == BFFM_INITIALIZED && data) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

} // namespace

int MessageBox(std::string_view text, int style, std::string_view title) {
    // The styles and answers are the system's own numbers (vbOKOnly | vbInformation is
    // MB_OK | MB_ICONINFORMATION, vbOK is IDOK).
    const int answer = MessageBoxW(OwnerOf(0), Utf16Of(std::string(text)).c_str(),
                                   Utf16Of(std::string(title)).c_str(), static_cast<UINT>(style));
    // MessageBoxW returns 0 when it fails; the answer is then OK for an OK-only box and Cancel for
    // every other style.
    if (answer != 0) return answer;
    return (style & 7) == vbOKOnly ? vbOK : vbCancel;
}

std::string ChooseFile(const FileRequest& request) {
    // Sized at 32768 characters; the proposed name is cut so the buffer keeps room for the
    // terminating NUL.
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring proposed = Utf16Of(request.fileName);
    proposed.copy(name.data(), std::min(proposed.size(), name.size() - 1));
    const std::wstring filter = SystemFilter(request.filter);
    const std::wstring title = Utf16Of(request.title);
    // A start folder that is not an existing directory is dropped, and the dialog picks its own.
    const std::wstring start = IsFolder(request.startFolder) ? Utf16Of(request.startFolder) : std::wstring();
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = OwnerOf(0);
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
    // The caller's flags are kept. An open dialog also requires the file to exist, and
    // OFN_NOCHANGEDIR leaves the process's current directory as it was.
    ofn.Flags = request.flags | OFN_EXPLORER | OFN_NOCHANGEDIR | (request.save ? 0 : OFN_FILEMUSTEXIST);
    const BOOL chosen = request.save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    // A cancel or a failure gives an empty string.
    return chosen ? Utf8Of(name.data()) : std::string();
}

std::string ChooseFolder(const FolderRequest& request) {
    const std::wstring title = Utf16Of(request.title);
    const std::wstring start = IsFolder(request.startFolder) ? Utf16Of(request.startFolder) : std::wstring();
    BROWSEINFOW info{};
    // Only the folder chooser passes the request's owner; the other dialogs pass 0.
    info.hwndOwner = OwnerOf(request.owner);
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = &FolderStart;
    info.lParam = start.empty() ? 0 : reinterpret_cast<::LPARAM>(start.c_str());
    // The new dialog style needs COM initialised as a single-threaded apartment on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen) return {};
    std::vector<wchar_t> path(32768, L'\0');
    // The item list is freed whether or not it names a file-system path; an item with no path
    // gives an empty string.
    const bool named = SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    CoTaskMemFree(chosen);
    return named ? Utf8Of(path.data()) : std::string();
}

} // namespace kestrin::ui::host
