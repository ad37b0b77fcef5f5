#pragma once

#include <QLineEdit>

namespace kestrin::ui {

class WindowBackend;

// A text box: a line edit whose typed characters reach the window as WM_CHAR first; the text
// box's default procedure then lets the edit insert them (DefaultChar), or not.
class EditWidget : public QLineEdit {
  public:
    EditWidget(WindowBackend& backend, QWidget* parent);
    // The edit's own handling of a character: the typed key when the code is the one typed,
    // another code inserted in its place, nothing for 0.
    void DefaultChar(int code);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    WindowBackend& backend_;
    QKeyEvent* pending_ = nullptr;
    int pendingCode_ = 0;
};

} // namespace kestrin::ui
