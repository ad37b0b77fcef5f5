#pragma once

#include "platform/ui/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace kestrin::ui::testing {

// Answers the message boxes and choosers in place of the modal dialogs while it lives, and
// records what each was asked. Without a queued answer a message box answers OK (the first
// button) and a chooser answers as if cancelled.
class DialogScript {
  public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void AnswerMessageBox(int button) { messageBoxAnswers_.push_back(button); }
    void AnswerFile(std::string path) { fileAnswers_.push_back(std::move(path)); }
    void AnswerFolder(std::string folder) { folderAnswers_.push_back(std::move(folder)); }

    const std::vector<MessageBoxRequest>& MessageBoxes() const { return messageBoxes_; }
    const std::vector<FileRequest>& Files() const { return files_; }
    const std::vector<FolderRequest>& Folders() const { return folders_; }

  private:
    std::deque<int> messageBoxAnswers_;
    std::deque<std::string> fileAnswers_;
    std::deque<std::string> folderAnswers_;
    std::vector<MessageBoxRequest> messageBoxes_;
    std::vector<FileRequest> files_;
    std::vector<FolderRequest> folders_;
};

} // namespace kestrin::ui::testing
