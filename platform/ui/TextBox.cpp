/*
 * Turns an edit-box window host into a text box control: property setters store a field and push
 * it to the EditHost reached through the surface, and HandleMessage turns window messages into the
 * Event callbacks. Appearance and border both go through ApplyStyle, which recomputes the look
 * from the two fields together. A typed character is inserted only through DefaultChar after
 * KeyPress, and Enter may be taken by the parent form first.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/Platform.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Raise.h"

namespace kestrin::ui {

namespace {

void RaiseKey(const TextBox& box, const std::function<void(std::int16_t&, std::int16_t&)>& handler, WPARAM key) {
    auto code = static_cast<std::int16_t>(key);
    // The shift state is read when the message is handled; it is not carried in the message.
    std::int16_t shift = HeldShift();
    Raise(box, handler, code, shift);
}

} // namespace

// Window text on the window colour.
TextBox::TextBox() : PlainControl("TextBox", WindowKind::TextBox, 0x80000008, 0x80000005) {
    Edit().SetChangeHandler([this] { Raise(*this, Event.Change); });
    Surface().SetCanFocus(true);
    // With the defaults, style 1 and appearance 1, the edit starts with a sunken border.
    ApplyStyle();
}

TextBox::~TextBox() = default;

EditHost& TextBox::Edit() const {
    return *Surface().Backend().AsEdit();
}

std::string TextBox::Text() const {
    return Edit().Text();
}

void TextBox::SetText(const std::string& text) {
    Edit().SetText(text);
}

void TextBox::SetAppearance(int appearance) {
    appearance_ = appearance;
    ApplyStyle();
}

void TextBox::SetBorderStyle(int style) {
    borderStyle_ = style;
    ApplyStyle();
}

void TextBox::SetLocked(bool locked) {
    locked_ = locked;
    Edit().SetReadOnly(locked);
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = length;
    // The field keeps 0 so WriteProperties saves it unchanged; the edit gets 32767 for any length
    // of 0 or below, while 10 stays 10.
    Edit().SetMaxLength(length > 0 ? length : 32767);
}

int TextBox::SelStart() const {
    return Edit().CaretPosition();
}

void TextBox::SetSelStart(int start) {
    Edit().SetCaretPosition(start);
}

void TextBox::ApplyStyle() {
    // Only border style 1 gives a border; then appearance 0 gives Single and any other value
    // Sunken.
    const EditBorder border = borderStyle_ != 1  ? EditBorder::None
                              : appearance_ == 0 ? EditBorder::Single
                                                 : EditBorder::Sunken;
    Edit().SetEditLook(border, ToRgb(BackColor(), gdi::RGB(0, 0, 0)), ToRgb(ForeColor(), gdi::RGB(0, 0, 0)),
                       gdi::RGB(0x6D, 0x6D, 0x6D));
}

void TextBox::InitProperties() {
    SetFont(FormFont());
    SetText(Name());
}

void TextBox::ReadProperties(PropertyBag& bag) {
    ReadCommon(bag);
    SetAppearance(bag.ReadProperty("Appearance", 1));
    SetBorderStyle(bag.ReadProperty("BorderStyle", 1));
    SetLocked(bag.ReadProperty("Locked", false));
    SetMaxLength(bag.ReadProperty("MaxLength", 0));
    SetText(bag.ReadProperty("Text", ""));
}

void TextBox::WriteProperties(PropertyBag& bag) {
    WriteCommon(bag);
    bag.WriteProperty("Appearance", appearance_, 1);
    bag.WriteProperty("BorderStyle", borderStyle_, 1);
    bag.WriteProperty("Locked", locked_, false);
    bag.WriteProperty("MaxLength", maxLength_, 0);
    bag.WriteProperty("Text", Text(), std::string());
}

LRESULT TextBox::HandleMessage(Window&, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_CHAR: {
        // The form takes Enter for its default button before the box sees the character.
        if (wParam == VK_RETURN && Parent() && Parent()->PressDefault()) break;
        auto ascii = static_cast<std::int16_t>(wParam);
        // The character goes on only when Raise returns true, and the value left in ascii by the
        // handler is what DefaultChar inserts.
        if (!Raise(*this, Event.KeyPress, ascii)) break;
        Edit().DefaultChar(static_cast<std::uint16_t>(ascii));
        break;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        RaiseKey(*this, Event.KeyDown, wParam);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        RaiseKey(*this, Event.KeyUp, wParam);
        break;
    case WM_SYSCHAR:
        // Alt combinations go to the form to find an access key; nothing is inserted into the box.
        if (Parent()) Parent()->RouteAccessKey(static_cast<int>(wParam));
        break;
    case WM_SETFOCUS:
        Raise(*this, Event.GotFocus);
        break;
    case WM_KILLFOCUS:
        Raise(*this, Event.LostFocus);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace kestrin::ui
