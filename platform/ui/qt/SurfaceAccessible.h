#pragma once

#include "platform/ui/Accessible.h"

#include <QAccessibleWidget>

namespace kestrin::ui {

// What a screen reader reads of an owner-drawn control: the role, name, states and value its
// control reports (UserControl::Accessible), read live; the widget's own states (focus, enabled)
// as Qt gives them.
class SurfaceAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit SurfaceAccessible(QWidget* surface);
    // Makes Qt ask Create for the interface of every object (once per program).
    static void InstallFactory();
    // The interface of a control surface, and a form's as a window named by its title; nullptr
    // for any other object, which keeps Qt's own.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Sends the events of what the control reports differently since the last call.
    void Changed();

  private:
    AccessibleInfo Info() const;
    AccessibleInfo reported_;
};

} // namespace kestrin::ui
