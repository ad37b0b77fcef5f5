/*
 * Implements the plain label over a LabelHost. Setters store each property and forward it to the
 * host, captions pass through ShownText, and colours and back style go through ApplyStyle.
 * HandleMessage raises the mouse events first, stops if a handler destroyed the label, and then
 * derives Click and DblClick from the button messages.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/MouseArgs.h"
#include "platform/ui/Platform.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Raise.h"

#include <utility>

namespace kestrin::ui {

// Button text on the button face.
Label::Label() : PlainControl("Label", WindowKind::Label, 0x80000012, 0x8000000F) {
    // A label is never reached with Tab.
    Surface().SetTabStop(false);
    ApplyStyle();
}

Label::~Label() = default;

LabelHost& Label::View() const {
    return *Surface().Backend().AsLabel();
}

// An '&' with a character after it is dropped and that character is kept: "&&Save" gives "&Save",
// "&File" gives "File", and a trailing lone '&' vanishes.
std::string Label::ShownText(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        shown += caption[i];
    }
    return shown;
}

void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    View().SetCaption(ShownText(caption));
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    View().SetAlignment(alignment);
}

void Label::SetBackStyle(int style) {
    backStyle_ = style;
    ApplyStyle();
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    View().SetWordWrap(wrap);
}

void Label::ApplyStyle() {
    // The label's own flag, not the host's disabled state, which a disabled parent also sets.
    const gdi::COLORREF text = Enabled() ? ToRgb(ForeColor(), gdi::RGB(0, 0, 0)) : gdi::RGB(0x6D, 0x6D, 0x6D);
    // BackStyle 0 means transparent.
    View().SetLabelLook(backStyle_ == 0, ToRgb(BackColor(), gdi::RGB(0, 0, 0)), text);
}

void Label::InitProperties() {
    SetFont(FormFont());
    // A new label's caption starts as its name.
    SetCaption(Name());
}

void Label::ReadProperties(PropertyBag& bag) {
    ReadCommon(bag);
    SetCaption(bag.ReadProperty("Caption", ""));
    SetAlignment(bag.ReadProperty("Alignment", 0));
    SetBackStyle(bag.ReadProperty("BackStyle", 1));
    SetWordWrap(bag.ReadProperty("WordWrap", false));
}

void Label::WriteProperties(PropertyBag& bag) {
    WriteCommon(bag);
    bag.WriteProperty("Caption", caption_, std::string());
    bag.WriteProperty("Alignment", alignment_, 0);
    bag.WriteProperty("BackStyle", backStyle_, 1);
    bag.WriteProperty("WordWrap", wordWrap_, false);
}

bool Label::RaiseMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
    float x = static_cast<float>(GET_X_LPARAM(lParam));
    float y = static_cast<float>(GET_Y_LPARAM(lParam));
    std::int16_t shift = HeldShift();
    // Moves carry the buttons held, taken from wParam; presses and releases carry the one button
    // the message names.
    std::int16_t button = msg == WM_MOUSEMOVE ? HeldButtons(wParam) : ButtonOf(msg);
    switch (msg) {
    case WM_MOUSEMOVE:
        return Raise(*this, Event.MouseMove, button, shift, x, y);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        return Raise(*this, Event.MouseDown, button, shift, x, y);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        return Raise(*this, Event.MouseUp, button, shift, x, y);
    default:
        return true;
    }
}

LRESULT Label::HandleMessage(Window&, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Returning at once leaves a destroyed label's members untouched.
    if (!RaiseMouse(msg, wParam, lParam)) return 0;
    switch (msg) {
    case WM_LBUTTONDOWN:
        pressed_ = true;
        break;
    case WM_LBUTTONUP:
        // Click needs both the press and the release on the label. A double-click clears pressed_,
        // so the release after it raises no second Click.
        if (std::exchange(pressed_, false)) Raise(*this, Event.Click);
        break;
    case WM_LBUTTONDBLCLK:
        pressed_ = false;
        Raise(*this, Event.DblClick);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace kestrin::ui
