#include "platform/ui/Label.h"

#include "platform/ui/Form.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/qt/LabelWidget.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

namespace kestrin::ui {

Label::Label() : Control("Label", WindowKind::Label) {
    Surface().SetTabStop(false);
    ApplyStyle();
}

Label::~Label() = default;

LabelWidget& Label::Widget() const {
    return *static_cast<LabelWidget*>(Surface().Backend().Widget());
}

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
    Widget().setText(QtConvert::ToQString(ShownText(caption)));
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignRight
                                     : alignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    Widget().setAlignment(horizontal | Qt::AlignTop);
}

void Label::SetBackStyle(int style) {
    backStyle_ = style;
    ApplyStyle();
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Widget().setWordWrap(wrap);
}

void Label::SetFont(const gdi::Font& font) {
    font_ = font;
    Widget().setFont(QtConvert::ToQFont(font));
}

void Label::SetForeColor(OLE_COLOR color) {
    foreColor_ = color;
    ApplyStyle();
}

void Label::SetBackColor(OLE_COLOR color) {
    backColor_ = color;
    ApplyStyle();
}

void Label::ApplyStyle() {
    const QString background =
        backStyle_ == 0 ? QString("transparent") : QtConvert::ToQColor(backColor_).name();
    Widget().setStyleSheet(
        QString("QLabel { background-color: %1; color: %2; padding: 0px; margin: 0px; border: none; }"
                " QLabel:disabled { color: #6D6D6D; }")
            .arg(background, QtConvert::ToQColor(foreColor_).name()));
}

void Label::InitProperties() {
    SetFont(Parent() ? Parent()->Font() : gdi::Font{});
    SetCaption(Name());
}

void Label::ReadProperties(PropertyBag& bag) {
    SetFont(bag.ReadProperty("Font", Parent() ? Parent()->Font() : gdi::Font{}));
    SetCaption(bag.ReadProperty("Caption", ""));
    SetAlignment(bag.ReadProperty("Alignment", 0));
    SetBackStyle(bag.ReadProperty("BackStyle", 1));
    SetWordWrap(bag.ReadProperty("WordWrap", false));
    SetEnabled(bag.ReadProperty("Enabled", true));
    SetForeColor(bag.ReadProperty("ForeColor", 0x80000012u));
    SetBackColor(bag.ReadProperty("BackColor", 0x8000000Fu));
}

void Label::WriteProperties(PropertyBag& bag) {
    bag.WriteProperty("Font", font_, Parent() ? Parent()->Font() : gdi::Font{});
    bag.WriteProperty("Caption", caption_, std::string());
    bag.WriteProperty("Alignment", alignment_, 0);
    bag.WriteProperty("BackStyle", backStyle_, 1);
    bag.WriteProperty("WordWrap", wordWrap_, false);
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("ForeColor", foreColor_, 0x80000012u);
    bag.WriteProperty("BackColor", backColor_, 0x8000000Fu);
}

LRESULT Label::HandleMessage(Window&, UINT msg, WPARAM, LPARAM) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        pressed_ = true;
        break;
    case WM_LBUTTONUP:
        if (auto click = Event.Click; click && pressed_) {
            pressed_ = false;
            click();
        }
        pressed_ = false;
        break;
    case WM_LBUTTONDBLCLK:
        pressed_ = false;
        if (auto dblClick = Event.DblClick) dblClick();
        break;
    default:
        break;
    }
    return 0;
}

} // namespace kestrin::ui
