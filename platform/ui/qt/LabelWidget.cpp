/*
 * Shows plain text only and offers its events to the backend first; an event the backend reports
 * as handled never reaches QLabel.
 */
#include "platform/ui/qt/LabelWidget.h"

#include "platform/ui/qt/WindowBackend.h"

namespace kestrin::ui {

LabelWidget::LabelWidget(WindowBackend& backend, QWidget* parent) : QLabel(parent), backend_(backend) {
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
}

bool LabelWidget::event(QEvent* event) {
    if (backend_.RelayEvent(event)) return true;
    return QLabel::event(event);
}

} // namespace kestrin::ui
