#include "platform/ui/qt/FormWidget.h"

#include "platform/ui/Form.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QCloseEvent>

namespace kestrin::ui {

FormWidget::FormWidget(WindowBackend& backend) : SurfaceWidget(backend, nullptr) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        // The frame is told first, then the window, as the classic platform does.
        const WPARAM active = isActiveWindow() ? WA_ACTIVE : WA_INACTIVE;
        backend_.Owner().SendMessage(WM_NCACTIVATE, active, 0);
        backend_.Owner().SendMessage(WM_ACTIVATE, active, 0);
    }
    return SurfaceWidget::event(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // The form decides (QueryUnload) and hides itself when it unloads.
    event->ignore();
    backend_.Owner().SendMessage(WM_CLOSE, 0, 0);
}

bool FormWidget::focusNextPrevChild(bool next) {
    auto* form = dynamic_cast<Form*>(backend_.Owner().Target());
    return form && form->MoveFocus(next);
}

} // namespace kestrin::ui
