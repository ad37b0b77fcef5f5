/*
 * Keeps the font, colours and enabled flag shared by the plain controls, and pushes each change to
 * the surface or to the kind's ApplyStyle. It also reads and writes those four against defaults
 * that are taken at construction.
 */
#include "platform/ui/PlainControl.h"

#include "platform/ui/Form.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Host.h"

namespace kestrin::ui {

// The colours given here become the defaults that ReadCommon falls back to and that WriteCommon
// compares against.
PlainControl::PlainControl(std::string kind, WindowKind windowKind, OLE_COLOR foreColor, OLE_COLOR backColor)
    : Control(std::move(kind), windowKind), foreColor_(foreColor), backColor_(backColor),
      defaultForeColor_(foreColor), defaultBackColor_(backColor) {}

void PlainControl::SetFont(const gdi::Font& font) {
    font_ = font;
    Surface().Backend().SetFont(font);
}

void PlainControl::SetForeColor(OLE_COLOR color) {
    foreColor_ = color;
    ApplyStyle();
}

void PlainControl::SetBackColor(OLE_COLOR color) {
    backColor_ = color;
    ApplyStyle();
}

void PlainControl::SetEnabled(bool enabled) {
    Surface().SetEnabled(enabled);
    ApplyStyle();
}

gdi::Font PlainControl::FormFont() const {
    return Parent() ? Parent()->Font() : gdi::Font{};
}

// SetEnabled, SetForeColor and SetBackColor each run ApplyStyle, so a read restyles the control
// three times; the font default is the form's font at the time of reading.
void PlainControl::ReadCommon(PropertyBag& bag) {
    SetFont(bag.ReadProperty("Font", FormFont()));
    SetEnabled(bag.ReadProperty("Enabled", true));
    SetForeColor(bag.ReadProperty("ForeColor", defaultForeColor_));
    SetBackColor(bag.ReadProperty("BackColor", defaultBackColor_));
}

void PlainControl::WriteCommon(PropertyBag& bag) {
    bag.WriteProperty("Font", font_, FormFont());
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("ForeColor", foreColor_, defaultForeColor_);
    bag.WriteProperty("BackColor", backColor_, defaultBackColor_);
}

} // namespace kestrin::ui
