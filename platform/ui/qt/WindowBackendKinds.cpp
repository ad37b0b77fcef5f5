// What a form, a text box and a label window has of its own, on the Qt side.

#include "platform/gdi/Picture.h"
#include "platform/ui/qt/EditWidget.h"
#include "platform/ui/qt/LabelWidget.h"
#include "platform/ui/qt/QtConvert.h"
#include "platform/ui/qt/WindowBackend.h"

#include <QIcon>
#include <QPixmap>

namespace kestrin::ui {

namespace {

// Converts a packed colour to QColor's "#rrggbb" name, the form the style sheets below use.
QString ColorName(std::uint32_t rgb) {
    return QtConvert::ToQColor(rgb).name();
}

} // namespace

// Each As... returns this only for its own kind, so callers test for null before using
// kind-specific methods.
FormHost* WindowBackend::AsForm() {
    return window_.Kind() == WindowKind::Form ? this : nullptr;
}

EditHost* WindowBackend::AsEdit() {
    return window_.Kind() == WindowKind::TextBox ? this : nullptr;
}

LabelHost* WindowBackend::AsLabel() {
    return window_.Kind() == WindowKind::Label ? this : nullptr;
}

// An unchecked cast: only a text box's widget is the EditWidget built by CreateWidget, so only
// text box windows may reach this. LabelView likewise holds only for labels.
EditWidget& WindowBackend::LineEdit() const {
    return *static_cast<EditWidget*>(widget_.data());
}

LabelWidget& WindowBackend::LabelView() const {
    return *static_cast<LabelWidget*>(widget_.data());
}

void WindowBackend::SetTitle(const std::string& title) {
    widget_->setWindowTitle(QtConvert::ToQString(title));
}

void WindowBackend::SetIcon(const gdi::Picture* icon) {
    // A null icon, or one with an empty image, clears the window icon.
    if (!icon || icon->Image.Empty()) {
        widget_->setWindowIcon(QIcon());
        return;
    }
    widget_->setWindowIcon(QIcon(QtConvert::ToCursor(*icon).pixmap()));
}

void WindowBackend::Activate() {
    widget_->activateWindow();
}

bool WindowBackend::Active() const {
    return widget_->isActiveWindow();
}

void WindowBackend::SetFont(const gdi::Font& font) {
    widget_->setFont(QtConvert::ToQFont(font));
}

void WindowBackend::SetText(const std::string& text) {
    const QString q = QtConvert::ToQString(text);
    // setText moves the caret to the end and clears the selection, so an unchanged text is not set
    // again, and the caret stays put.
    if (LineEdit().text() != q) LineEdit().setText(q);
}

void WindowBackend::SetCaption(const std::string& shown) {
    LabelView().setText(QtConvert::ToQString(shown));
}

std::string WindowBackend::Text() const {
    return LineEdit().text().toStdString();
}

void WindowBackend::SetReadOnly(bool readOnly) {
    LineEdit().setReadOnly(readOnly);
}

void WindowBackend::SetMaxLength(int length) {
    LineEdit().setMaxLength(length);
}

int WindowBackend::CaretPosition() const {
    return LineEdit().cursorPosition();
}

void WindowBackend::SetCaretPosition(int position) {
    LineEdit().setCursorPosition(position);
}

void WindowBackend::DefaultChar(int code) {
    LineEdit().DefaultChar(code);
}

void WindowBackend::SetEditLook(EditBorder border, std::uint32_t backRgb, std::uint32_t textRgb,
                                std::uint32_t disabledTextRgb) {
    // The default covers EditBorder values other than Single and Sunken.
    QString edge = "border: none;";
    if (border == EditBorder::Single) {
        edge = "border: 1px solid #000000;";
    } else if (border == EditBorder::Sunken) {
        // The sunken edge: shadow above and left, highlight below and right.
        edge = "border-width: 2px; border-style: solid; border-top-color: #A0A0A0; border-left-color: #A0A0A0;"
               " border-bottom-color: #FFFFFF; border-right-color: #FFFFFF;";
    }
    // Zero padding and margin leave the text area filling the geometry given. The :disabled rule
    // sets the disabled text colour.
    LineEdit().setStyleSheet(QString("QLineEdit { %1 padding: 0px; margin: 0px; background-color: %2; color: %3; }"
                                 " QLineEdit:disabled { color: %4; }")
                             .arg(edge, ColorName(backRgb), ColorName(textRgb), ColorName(disabledTextRgb)));
}

void WindowBackend::SetAlignment(int alignment) {
    // 1 is right, 2 is centred and any other value is left; the text is always top-aligned, so 2
    // gives AlignHCenter | AlignTop.
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignRight
                                     : alignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    LabelView().setAlignment(horizontal | Qt::AlignTop);
}

void WindowBackend::SetWordWrap(bool wrap) {
    LabelView().setWordWrap(wrap);
}

void WindowBackend::SetLabelLook(bool transparent, std::uint32_t backRgb, std::uint32_t textRgb) {
    // A transparent label ignores backRgb and lets the parent's drawing show through.
    const QString background = transparent ? QString("transparent") : ColorName(backRgb);
    LabelView().setStyleSheet(
        QString("QLabel { background-color: %1; color: %2; padding: 0px; margin: 0px; border: none; }")
            .arg(background, ColorName(textRgb)));
}

} // namespace kestrin::ui
