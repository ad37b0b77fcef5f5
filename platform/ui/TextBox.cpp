#include "platform/ui/TextBox.h"

#include "platform/ui/Form.h"
#include "platform/ui/Platform.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Raise.h"
#include "platform/ui/qt/EditWidget.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

namespace kestrin::ui {

namespace {

void RaiseKey(const TextBox& box, const std::function<void(std::int16_t&, std::int16_t&)>& handler, WPARAM key) {
    auto code = static_cast<std::int16_t>(key);
    std::int16_t shift = HeldShift();
    Raise(box, handler, code, shift);
}

} // namespace

// Window text on the window colour.
TextBox::TextBox() : PlainControl("TextBox", WindowKind::TextBox, 0x80000008, 0x80000005) {
    QObject::connect(&Edit(), &QLineEdit::textChanged, [this] { Raise(*this, Event.Change); });
    Surface().SetCanFocus(true);
    ApplyStyle();
}

TextBox::~TextBox() = default;

EditWidget& TextBox::Edit() const {
    return *static_cast<EditWidget*>(Surface().Backend().Widget());
}

std::string TextBox::Text() const {
    return Edit().text().toStdString();
}

void TextBox::SetText(const std::string& text) {
    const QString q = QtConvert::ToQString(text);
    if (Edit().text() != q) Edit().setText(q);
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
    Edit().setReadOnly(locked);
}

void TextBox::SetMaxLength(int length) {
    maxLength_ = length;
    Edit().setMaxLength(length > 0 ? length : 32767);
}

int TextBox::SelStart() const {
    return Edit().cursorPosition();
}

void TextBox::SetSelStart(int start) {
    Edit().setCursorPosition(start);
}

void TextBox::ApplyStyle() {
    QString border = "border: none;";
    if (borderStyle_ == 1 && appearance_ == 0) {
        border = "border: 1px solid #000000;";
    } else if (borderStyle_ == 1) {
        // The sunken edge: shadow above and left, highlight below and right.
        border =
            "border-width: 2px; border-style: solid; border-top-color: #A0A0A0; border-left-color: #A0A0A0;"
            " border-bottom-color: #FFFFFF; border-right-color: #FFFFFF;";
    }
    Edit().setStyleSheet(
        QString("QLineEdit { %1 padding: 0px; margin: 0px; background-color: %2; color: %3; }"
                " QLineEdit:disabled { color: #6D6D6D; }")
            .arg(border, QtConvert::ToQColor(BackColor()).name(), QtConvert::ToQColor(ForeColor()).name()));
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
