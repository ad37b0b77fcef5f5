/*
 * Adapts the top-level SurfaceWidget to form behaviour. Activation changes become WM_NCACTIVATE
 * and WM_ACTIVATE, and the close button becomes WM_CLOSE. Tab navigation is delegated to the Form,
 * and dropped local files go to Form::FilesDropped. Each path reaches the form through the
 * backend's owner window. The Form-specific paths do nothing when the owner's target is not a
 * Form.
 */
#include "platform/ui/qt/FormWidget.h"

#include "platform/ui/Form.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <string>
#include <vector>

namespace kestrin::ui {

FormWidget::FormWidget(WindowBackend& backend) : SurfaceWidget(backend, nullptr) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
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
    // With no Form target, or when MoveFocus declines, no focus move is reported.
    return form && form->MoveFocus(next);
}

namespace {

std::vector<std::string> LocalFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

} // namespace

void FormWidget::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when it carries at least one local file path; URLs of other schemes
    // are ignored.
    if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void FormWidget::dropEvent(QDropEvent* event) {
    auto* form = dynamic_cast<Form*>(backend_.Owner().Target());
    // The drop is accepted only when the form reports that it handled the files.
    if (form && form->FilesDropped(LocalFiles(event->mimeData()))) event->acceptProposedAction();
}

} // namespace kestrin::ui
