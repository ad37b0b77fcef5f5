/*
 * Gives owner-drawn controls a persistent canvas, a device context drawing on it and a font, and
 * turns the surface window's messages into the virtual handlers that derived controls override.
 * Mouse messages go through HandleMouse, which also decides when a left press and release make a
 * Click; key messages go through HandleKey; focus, size and paint are dispatched directly. The
 * canvas is resized on every WM_SIZE before Resize runs. AmbientProperties reads the parent form
 * on each call and falls back to fixed answers when there is none.
 */
#include "platform/ui/UserControl.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Form.h"
#include "platform/ui/MouseArgs.h"
#include "platform/ui/Platform.h"
#include "platform/ui/Host.h"

namespace kestrin::ui {

// Declaration order matters: canvas is built before dc, which is constructed on it, and destroyed
// after it.
struct UserControl::Drawing {
    gdi::Canvas canvas;
    gdi::Dc dc{canvas};
    gdi::Font font;
};

UserControl::UserControl(std::string kind)
    : Control(std::move(kind), WindowKind::Surface), drawing_(std::make_unique<Drawing>()) {
    Surface().SetCanFocus(true);
    Surface().ShowCanvas(&drawing_->canvas);
    drawing_->dc.SelectObject(drawing_->font);
    drawing_->dc.SetTextColor(ToRgb(foreColor_, gdi::RGB(0, 0, 0)));
}

UserControl::~UserControl() {
    // The window keeps only a pointer to the canvas, so it is reset here before drawing_ and its
    // canvas are destroyed.
    Surface().ShowCanvas(nullptr);
}

gdi::Dc& UserControl::hDC() {
    return drawing_->dc;
}
gdi::Canvas& UserControl::Canvas() {
    return drawing_->canvas;
}
int UserControl::ScaleWidth() const {
    return Surface().PixelWidth();
}
int UserControl::ScaleHeight() const {
    return Surface().PixelHeight();
}

double UserControl::TextWidth(std::string_view text) const {
    return drawing_->dc.GetTextExtent(text).cx;
}

double UserControl::TextHeight(std::string_view text) const {
    // An empty text still has the height of a line.
    return drawing_->dc.GetTextExtent(text.empty() ? std::string_view("X") : text).cy;
}

void UserControl::Cls() {
    drawing_->canvas.Fill(ToRgb(backColor_, gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    drawing_->dc.MoveTo(0, 0);
}

void UserControl::Refresh() {
    Surface().Invalidate();
}

const gdi::Font& UserControl::Font() const {
    return drawing_->font;
}

void UserControl::SetFont(const gdi::Font& font) {
    drawing_->font = font;
    // The font is kept in drawing_ and selected into the dc, so TextWidth, TextHeight and text
    // drawn through hDC all use it.
    drawing_->dc.SelectObject(font);
}

const std::string& UserControl::FontName() const {
    return drawing_->font.Name;
}

void UserControl::SetFontName(const std::string& name) {
    gdi::Font font = drawing_->font;
    font.Name = name;
    SetFont(font);
}

void UserControl::SetForeColor(OLE_COLOR color) {
    foreColor_ = color;
    drawing_->dc.SetTextColor(ToRgb(color, gdi::RGB(0, 0, 0)));
}

void UserControl::SetBackColor(OLE_COLOR color) {
    backColor_ = color;
    // Cls wipes whatever was drawn, so a control has to repaint after a colour change.
    Cls();
    Refresh();
}

void UserControl::PropertyChanged(std::string_view name) {
    if (Form* form = Parent()) {
        form->SetModified(true);
        form->ControlPropertyChanged(*this, name);
    }
    host::AccessibleChanged(Surface());
}

void UserControl::SizeCanvas() {
    drawing_->canvas.Resize(ScaleWidth(), ScaleHeight(),
                            ToRgb(backColor_, gdi::GetSysColor(gdi::COLOR_BTNFACE)));
    Surface().Backend().InvalidateCanvas();
}

LRESULT UserControl::HandleMessage(Window&, UINT msg, WPARAM wParam, LPARAM lParam) {
    // This range covers move, button down, up and double-click messages of all three buttons; they
    // all end here and never reach HandleKey or the switch.
    if (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) {
        HandleMouse(msg, wParam, lParam);
        return 0;
    }
    if (HandleKey(msg, wParam)) return 0;
    switch (msg) {
    case WM_SETFOCUS:
        GotFocus();
        break;
    case WM_KILLFOCUS:
        LostFocus();
        break;
    case WM_SIZE:
        SizeCanvas();
        // Resize runs only once the control is Ready, but the canvas is sized and the surface
        // refreshed regardless.
        if (Ready()) Resize();
        Refresh();
        break;
    case WM_PAINT:
        Paint();
        break;
    default:
        break;
    }
    return 0;
}

void UserControl::HandleMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
    const float x = static_cast<float>(GET_X_LPARAM(lParam));
    const float y = static_cast<float>(GET_Y_LPARAM(lParam));
    const std::int16_t shift = HeldShift();
    switch (msg) {
    case WM_MOUSEMOVE:
        MouseMove(HeldButtons(wParam), shift, x, y);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        // Only the left button arms a Click.
        if (msg == WM_LBUTTONDOWN) pressedInside_ = true;
        MouseDown(ButtonOf(msg), shift, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        // The double click stands in for the second press; its release raises no Click.
        pressedInside_ = false;
        DblClick();
        break;
    default: { // a button release; a MouseUp handler may destroy the control
        // The weak reference expires when the control is destroyed; after that no member may be
        // touched.
        std::weak_ptr<const void> alive = Alive();
        MouseUp(ButtonOf(msg), shift, x, y);
        if (alive.expired()) break;
        // With ScaleWidth 100, a release at x 99 is inside but one at x 100 or x -1 is not, so
        // dragging off the control before releasing gives MouseUp without Click.
        const bool inside = x >= 0 && y >= 0 && x < ScaleWidth() && y < ScaleHeight();
        const bool click = msg == WM_LBUTTONUP && pressedInside_ && inside;
        if (msg == WM_LBUTTONUP) pressedInside_ = false;
        if (click) Click();
        break;
    }
    }
}

// True for every key and character message, so HandleMessage stops there; false lets focus, size
// and paint reach its switch.
bool UserControl::HandleKey(UINT msg, WPARAM wParam) {
    const auto code = static_cast<std::int16_t>(wParam);
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        KeyDown(code, HeldShift());
        return true;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        KeyUp(code, HeldShift());
        return true;
    case WM_CHAR: {
        std::int16_t ascii = code;
        KeyPress(ascii);
        return true;
    }
    case WM_SYSCHAR:
        if (Form* form = Parent()) form->RouteAccessKey(code);
        return true;
    default:
        return false;
    }
}

void UserControl::Initialize() {}
void UserControl::Resize() {}
void UserControl::Paint() {}
void UserControl::MouseDown(std::int16_t, std::int16_t, float, float) {}
void UserControl::MouseMove(std::int16_t, std::int16_t, float, float) {}
void UserControl::MouseUp(std::int16_t, std::int16_t, float, float) {}
void UserControl::Click() {}
void UserControl::DblClick() {}
void UserControl::KeyDown(std::int16_t, std::int16_t) {}
void UserControl::KeyUp(std::int16_t, std::int16_t) {}
void UserControl::KeyPress(std::int16_t&) {}
void UserControl::AccessKeyPress(std::int16_t) {}
void UserControl::GotFocus() {}
void UserControl::LostFocus() {}
void UserControl::AmbientChanged(const std::string&) {}
void UserControl::Terminate() {}

std::string AmbientProperties::DisplayName() const {
    // An unnamed instance of kind "Dial" is shown as "Dial1".
    return control_.Name().empty() ? control_.Kind() + "1" : control_.Name();
}

gdi::Font AmbientProperties::Font() const {
    return control_.Parent() ? control_.Parent()->Font() : gdi::Font{};
}

bool AmbientProperties::UserMode() const {
    return control_.Parent() ? control_.Parent()->UserMode() : true;
}

bool AmbientProperties::DisplayAsDefault() const {
    // Compares addresses, so only this exact instance displays as default.
    return control_.Parent() && control_.Parent()->DefaultControl() == &control_;
}

OLE_COLOR AmbientProperties::BackColor() const {
    return control_.Parent() ? control_.Parent()->BackColor() : gdi::SystemColor(gdi::COLOR_BTNFACE);
}

OLE_COLOR AmbientProperties::ForeColor() const {
    return control_.Parent() ? control_.Parent()->ForeColor() : gdi::SystemColor(gdi::COLOR_BTNTEXT);
}

} // namespace kestrin::ui
