/*
 * Gives owner-drawn control surfaces an accessibility interface that reads role, name, value and
 * check state live from the control's UserControl::Accessible. Forms get a plain window interface.
 * InstallFactory registers Create once, and Qt then asks it about each object. Changed compares
 * the control's current info with the last info it reported and sends one accessibility event per
 * difference. host::AccessibleChanged triggers that for a window.
 */
#include "platform/ui/qt/SurfaceAccessible.h"

#include "platform/ui/Host.h"
#include "platform/ui/UserControl.h"
#include "platform/ui/qt/FormWidget.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QLabel>

namespace kestrin::ui {

namespace {

// Roles with no counterpart listed here are exposed as a generic client area.
QAccessible::Role QtRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::PushButton:
        return QAccessible::Button;
    case AccessibleRole::RadioButton:
        return QAccessible::RadioButton;
    case AccessibleRole::ProgressBar:
        return QAccessible::ProgressBar;
    default:
        return QAccessible::Client;
    }
}

void Send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

void Send(QWidget* widget, AccessibleChange change, const AccessibleInfo& now) {
    switch (change) {
    case AccessibleChange::Name:
        return Send(QAccessibleEvent(widget, QAccessible::NameChanged));
    case AccessibleChange::Checked: {
        QAccessible::State changed;
        // Only the checked bit is set: the event names which state changed, not its new value,
        // which readers fetch through state().
        changed.checked = true;
        return Send(QAccessibleStateChangeEvent(widget, changed));
    }
    case AccessibleChange::Value:
        // A value change without a value reports 0.
        return Send(QAccessibleValueChangeEvent(widget, now.value.value_or(0)));
    }
}

} // namespace

// reported_ starts from the info at creation, so the first Changed sends events only for what
// differs since then.
SurfaceAccessible::SurfaceAccessible(QWidget* surface) : QAccessibleWidget(surface), reported_(Info()) {}

void SurfaceAccessible::InstallFactory() {
    // The static's initializer runs once, so the calls from every SurfaceWidget constructor
    // register the factory just once.
    static const bool installed = (QAccessible::installFactory(&SurfaceAccessible::Create), true);
    (void)installed;
}

QAccessibleInterface* SurfaceAccessible::Create(const QString&, QObject* object) {
    // FormWidget derives from SurfaceWidget, so it must be tested first.
    if (auto* form = dynamic_cast<FormWidget*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* surface = dynamic_cast<SurfaceWidget*>(object)) return new SurfaceAccessible(surface);
    return nullptr;
}

AccessibleInfo SurfaceAccessible::Info() const {
    Window* window = WindowBackend::WindowOf(widget());
    // Without a window or a UserControl target, an empty AccessibleInfo is used.
    const auto* control = window ? dynamic_cast<const UserControl*>(window->Target()) : nullptr;
    return control ? control->Accessible() : AccessibleInfo{};
}

QAccessible::Role SurfaceAccessible::role() const {
    return QtRole(Info().role);
}

QString SurfaceAccessible::text(QAccessible::Text kind) const {
    const AccessibleInfo info = Info();
    // An empty name falls through to Qt's widget text.
    if (kind == QAccessible::Name && !info.name.empty()) return QtConvert::ToQString(info.name);
    if (kind == QAccessible::Value && info.value && info.maximum > info.minimum)
        return QString::number((*info.value - info.minimum) * 100 / (info.maximum - info.minimum)) + '%';
    return QAccessibleWidget::text(kind);
}

QAccessible::State SurfaceAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const AccessibleInfo info = Info();
    state.checkable = info.checkable;
    state.checked = info.checked;
    return state;
}

void* SurfaceAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is offered only while the control reports a value.
    if (type == QAccessible::ValueInterface && Info().value)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SurfaceAccessible::currentValue() const {
    return Info().value.value_or(0);
}

QVariant SurfaceAccessible::maximumValue() const {
    return Info().maximum;
}

QVariant SurfaceAccessible::minimumValue() const {
    return Info().minimum;
}

QVariant SurfaceAccessible::minimumStepSize() const {
    return 1;
}

void SurfaceAccessible::Changed() {
    const AccessibleInfo info = Info();
    // Each differing aspect sends its own event, all carrying the new info. reported_ is then
    // updated so the same change is not sent twice.
    for (AccessibleChange change : ChangesBetween(reported_, info))
        Send(widget(), change, info);
    reported_ = info;
}

namespace host {

// Qt drops the events when no screen reader listens; the comparison itself is cheap.
void AccessibleChanged(Window& window) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WindowBackend::Of(window).Widget());
    // For widgets that are not surfaces, Qt answers with another interface; the cast then fails
    // and nothing is sent.
    if (auto* surface = dynamic_cast<SurfaceAccessible*>(accessible)) surface->Changed();
}

void SetAccessibleLabel(Window& label, Window& labelled) {
    // Only a QLabel can take a buddy; for any other widget behind the label, nothing happens.
    if (auto* caption = qobject_cast<QLabel*>(WindowBackend::Of(label).Widget()))
        caption->setBuddy(WindowBackend::Of(labelled).Widget());
}

} // namespace host

} // namespace kestrin::ui
