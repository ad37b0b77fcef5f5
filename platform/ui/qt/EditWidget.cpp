/*
 * Routes a line edit's typed characters through the owner's WM_CHAR handling before the edit sees
 * them. keyPressEvent relays the raw key, then parks the Qt event in pending_ while WM_CHAR is
 * sent. If the owner's default procedure calls DefaultChar with the same code during that send,
 * the parked event is replayed to QLineEdit; a different code is backspaced or inserted instead.
 */
#include "platform/ui/qt/EditWidget.h"

#include "platform/ui/qt/KeyMap.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QKeyEvent>

namespace kestrin::ui {

EditWidget::EditWidget(WindowBackend& backend, QWidget* parent) : QLineEdit(parent), backend_(backend) {
    setMouseTracking(true);
}

bool EditWidget::event(QEvent* event) {
    backend_.RelayEvent(event);
    return QLineEdit::event(event);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    backend_.RelayKeyOnly(event, true);
    const int code = KeyMap::CharCode(*event);
    // Keys with no character (code 0) and Alt combinations bypass WM_CHAR. An Alt combination with
    // a character is reported as WM_SYSCHAR, and the edit still handles the key itself.
    if (code == 0 || (event->modifiers() & Qt::AltModifier)) {
        if (event->modifiers() & Qt::AltModifier && code != 0)
            backend_.Owner().SendMessage(WM_SYSCHAR, static_cast<WPARAM>(code), 1);
        QLineEdit::keyPressEvent(event);
        return;
    }
    // pending_ is only valid during the SendMessage below and is cleared right after, so a later
    // DefaultChar takes the insert path.
    pending_ = event;
    pendingCode_ = code;
    backend_.Owner().SendMessage(WM_CHAR, static_cast<WPARAM>(code), 1);
    pending_ = nullptr;
}

void EditWidget::keyReleaseEvent(QKeyEvent* event) {
    backend_.RelayKeyOnly(event, false);
    QLineEdit::keyReleaseEvent(event);
}

void EditWidget::DefaultChar(int code) {
    if (code == 0) return;
    if (pending_ && code == pendingCode_) {
        QLineEdit::keyPressEvent(pending_);
        return;
    }
    if (code == 8) {
        backspace();
    } else if (code >= 32) {
        insert(QString(QChar(static_cast<char16_t>(code))));
    }
}

} // namespace kestrin::ui
