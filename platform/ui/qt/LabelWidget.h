#pragma once

#include <QLabel>

namespace kestrin::ui {

class WindowBackend;

// A label: a static caption that relays its mouse events.
class LabelWidget : public QLabel {
  public:
    LabelWidget(WindowBackend& backend, QWidget* parent);

  protected:
    bool event(QEvent* event) override;

  private:
    WindowBackend& backend_;
};

} // namespace kestrin::ui
