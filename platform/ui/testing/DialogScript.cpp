/*
 * Installs, for the object's lifetime, a responder on Dialogs with one handler each for message
 * boxes, file choosers and folder choosers. Each handler records the request and then returns the
 * oldest queued answer of its kind, or a default when that queue is empty. The destructor clears
 * the responder by setting an empty one.
 */
#include "platform/ui/testing/DialogScript.h"

namespace kestrin::ui::testing {

namespace {

// Moves out the oldest queued answer, or returns the fallback when nothing is queued.
template <class T>
T Next(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

DialogScript::DialogScript() {
    Dialogs::SetResponder({
        [this](const MessageBoxRequest& request) {
            messageBoxes_.push_back(request);
            // The low three bits of the style pick the button set, and the default answer is that
            // set's first button. For example, vbYesNoCancel gives vbYes, vbRetryCancel gives
            // vbRetry, and any other set gives vbOK.
            return Next(messageBoxAnswers_,
                        (request.style & 7) == vbYesNo || (request.style & 7) == vbYesNoCancel ? vbYes
                        : (request.style & 7) == vbAbortRetryIgnore                            ? vbAbort
                        : (request.style & 7) == vbRetryCancel                                 ? vbRetry
                                                                                               : vbOK);
        },
        [this](const FileRequest& request) {
            files_.push_back(request);
            // An empty path is the cancelled answer.
            return Next(fileAnswers_, std::string());
        },
        [this](const FolderRequest& request) {
            folders_.push_back(request);
            return Next(folderAnswers_, std::string());
        },
    });
}

DialogScript::~DialogScript() {
    Dialogs::SetResponder({});
}

} // namespace kestrin::ui::testing
