/*
 * Routes the message box and the file and folder choosers either to a process-wide test responder
 * or to the host. Each call checks only its own responder member, so a test can answer one kind of
 * dialog and leave the others real. NameFilters turns a "description|pattern" filter into the
 * chooser's name filter strings.
 */
#include "platform/ui/Dialogs.h"

#include "platform/file/Path.h"
#include "platform/ui/Host.h"

#include <utility>

namespace kestrin::ui {

namespace {

Dialogs::Responder& CurrentResponder() {
    static Dialogs::Responder responder;
    return responder;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        // Adjacent separators yield an empty piece, so "a||b" splits into "a", "", "b"; when find
        // returns npos, substr takes the rest of the text.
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
    return host::MessageBox(text, style, title);
}

std::string Dialogs::ChooseFile(const FileRequest& request) {
    if (const auto& answer = CurrentResponder().file) return answer(request);
    return host::ChooseFile(request);
}

std::string Dialogs::ChooseFolder(const FolderRequest& request) {
    if (const auto& answer = CurrentResponder().folder) return answer(request);
    const std::string folder = host::ChooseFolder(request);
    // A cancelled chooser's empty result stays empty rather than becoming a lone slash.
    if (folder.empty()) return {};
    return WithTrailingSlash(folder);
}

std::vector<std::string> Dialogs::NameFilters(std::string_view filter) {
    std::vector<std::string> result;
    if (filter.empty()) return result;
    const std::vector<std::string> parts = Split(filter, '|');
    // Parts pair up as description and patterns, and a trailing unpaired description is dropped;
    // "Text|*.txt;*.*" gives "Text (*.txt *)".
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
