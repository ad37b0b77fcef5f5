/*
 * Base of every sited control: its window is built with the control as its message target, Move
 * defers to the window, and the property hooks do nothing.
 */
#include "platform/ui/Control.h"

#include "platform/ui/PropertyBag.h"

namespace kestrin::ui {

Control::Control(std::string kind, WindowKind windowKind)
    : kind_(std::move(kind)), window_(windowKind, this) {}

Control::~Control() = default;

void Control::Move(int left, int top, int width, int height) {
    window_.Move(left, top, width, height);
}

void Control::ReadProperties(PropertyBag&) {}

void Control::WriteProperties(PropertyBag&) {}

} // namespace kestrin::ui
