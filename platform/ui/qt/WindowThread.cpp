#include "platform/ui/WindowThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

#include <utility>

namespace kestrin::ui {

void PostToWindowThread(std::function<void()> work) {
    // Queued calls to one receiver are delivered in the order they were posted.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void ProcessEventsUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool OnWindowThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace kestrin::ui
