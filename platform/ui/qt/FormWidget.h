#pragma once

#include "platform/ui/qt/SurfaceWidget.h"

namespace kestrin::ui {

// A top-level form: shows the form's persistent canvas, reports activation and closing as
// messages, and leaves the tab order to the form.
class FormWidget : public SurfaceWidget {
  public:
    explicit FormWidget(WindowBackend& backend);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace kestrin::ui
