/*
 * Base widget for owner-drawn windows. It paints the backend's canvas and offers every event,
 * including key presses and releases, to the backend. Constructing any surface registers the
 * accessibility factory.
 */
#include "platform/ui/qt/SurfaceWidget.h"

#include "platform/ui/qt/SurfaceAccessible.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QKeyEvent>
#include <QPainter>

namespace kestrin::ui {

SurfaceWidget::SurfaceWidget(WindowBackend& backend, QWidget* parent) : QWidget(parent), backend_(backend) {
    setMouseTracking(true);
    // The canvas covers the whole widget, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SurfaceAccessible::InstallFactory();
}

bool SurfaceWidget::event(QEvent* event) {
    // Events the backend reports as handled never reach QWidget.
    if (backend_.RelayEvent(event)) return true;
    return QWidget::event(event);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    backend_.PaintCanvas(painter);
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    // QWidget's base handler, which would ignore the event, is not called.
    backend_.RelayKey(event, true);
}

void SurfaceWidget::keyReleaseEvent(QKeyEvent* event) {
    backend_.RelayKey(event, false);
}

} // namespace kestrin::ui
