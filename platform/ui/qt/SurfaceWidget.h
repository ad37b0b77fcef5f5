#pragma once

#include <QWidget>

namespace kestrin::ui {

class WindowBackend;

// An owner-drawn control surface: shows its window's canvas and relays its events as messages.
class SurfaceWidget : public QWidget {
  public:
    SurfaceWidget(WindowBackend& backend, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    WindowBackend& backend_;
};

} // namespace kestrin::ui
