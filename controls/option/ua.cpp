/*
 * An option button made of a glyph box p and a caption label lbl, both parented to the control's
 * surface. The constructor builds all eight glyph pictures, and ShowLook picks one by Value and
 * look. Input on either child goes to the control's own handlers, and each handler raises the
 * matching host event. A polling timer, restarted by every mouse move, notices when the cursor
 * leaves. A click clears every option with this one's Tag on the parent form, then selects this
 * one.
 */
#include "controls/option/ua.h"

#include <algorithm>

#include "platform/gdi/Rounding.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Platform.h"
#include "platform/ui/Raise.h"

namespace kestrin {

namespace {

// Text is measured in pixels, but Move takes twips.
int PixelsToTwips(double pixels) {
    return gdi::RoundHalfEven(pixels * ui::TwipsPerPixel);
}

} // namespace

ua::ua() : ui::UserControl("ua") {
    for (int index = 0; index < kGlyphCount; ++index)
        img[index] = GlyphPicture(index);
    p.Surface().SetParent(&Surface());
    lbl.Surface().SetParent(&Surface());
    lbl.SetBackStyle(0);
    AttachChildren();
}

ua::~ua() = default;

void ua::Register(ui::ControlRegistry& registry) {
    registry.Add("ua", [] { return std::make_unique<ua>(); });
}

void ua::AttachChildren() {
    // Clicks, downs and ups from either child go to the control with the child's own coordinates.
    // Moves go through ChildMouseMove instead, so the bounds check in MouseMove sees the control's
    // coordinates.
    p.Event.Click = lbl.Event.Click = [this] { Click(); };
    p.Event.MouseDown = lbl.Event.MouseDown = [this](std::int16_t& Button, std::int16_t& Shift, float& X,
                                                     float& Y) { MouseDown(Button, Shift, X, Y); };
    p.Event.MouseMove = [this](std::int16_t& Button, std::int16_t& Shift, float&, float&) {
        ChildMouseMove(p, Button, Shift);
    };
    lbl.Event.MouseMove = [this](std::int16_t& Button, std::int16_t& Shift, float&, float&) {
        ChildMouseMove(lbl, Button, Shift);
    };
    p.Event.MouseUp = lbl.Event.MouseUp = [this](std::int16_t& Button, std::int16_t& Shift, float& X,
                                                 float& Y) { MouseUp(Button, Shift, X, Y); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

// ---- Properties ----

void ua::Enabled(bool New_Enabled) {
    // Enabled is stored before the glyph and caption colour are chosen, because both read
    // UserControl::Enabled().
    UserControl::SetEnabled(New_Enabled);
    if (New_Enabled)
        ShowNormalGlyph();
    else
        ShowDisabledGlyph();
    ApplyCaptionColour();
}

// This neither clears other options nor raises Click; the glyph goes back to its normal look, or
// to the disabled one.
void ua::Value(bool vNewValue) {
    mValue = vNewValue;
    ShowNormalGlyph();
    PropertyChanged("Value");
}

ui::AccessibleInfo ua::Accessible() const {
    ui::AccessibleInfo info;
    info.role = ui::AccessibleRole::RadioButton;
    info.name = ui::Label::ShownText(Caption());
    info.checkable = true;
    info.checked = mValue;
    return info;
}

std::string ua::Caption() const {
    return lbl.Caption();
}

void ua::Caption(const std::string& vNewCaption) {
    lbl.SetCaption(vNewCaption);
    // The label is sized to its text, so a new caption needs a new layout.
    Layout();
    PropertyChanged("Caption");
}

void ua::Font(const gdi::Font& vNewFont) {
    mFont = vNewFont;
    // Layout runs only after the font is set on both the control and the label.
    UserControl::SetFont(mFont);
    lbl.SetFont(mFont);
    Layout();
    PropertyChanged("Font");
}

void ua::BackColor(OleColor New_BackColor) {
    mBackColor = New_BackColor;
    PropertyChanged("BackColor");
    UserControl::SetBackColor(mBackColor);
    // The back colour is passed to the glyph box as well, where it shows through the glyph's
    // transparent corners.
    p.BackColor(mBackColor);
}

void ua::ForeColor(OleColor New_ForeColor) {
    mForeColor = New_ForeColor;
    PropertyChanged("ForeColor");
    ApplyCaptionColour();
}

void ua::ApplyCaptionColour() {
    // mForeColor is kept while the control is disabled, so enabling it again restores the caption
    // colour.
    lbl.SetForeColor(UserControl::Enabled() ? mForeColor : kDisabledCaption);
}

// ---- Glyphs ----

void ua::ShowNormalGlyph() {
    if (UserControl::Enabled())
        ShowLook(GlyphLook::Normal);
    else
        ShowDisabledGlyph();
}

void ua::ShowDisabledGlyph() {
    ShowLook(GlyphLook::Disabled);
}

void ua::ShowLook(GlyphLook look) {
    // The index follows mValue, so the dot tracks Value. The pointer comparison skips reassigning
    // a picture that is already shown.
    const auto& picture = img[GlyphIndex(mValue, look)];
    if (p.Picture() != picture) p.Picture(picture);
}

// ---- Life and persistence ----

void ua::Initialize() {
    Layout();
    ShowNormalGlyph();
    UserControl::SetBackColor(mBackColor);
    // The cursor polling starts here.
    Timer1.SetInterval(kPollMilliseconds);
    Timer1.SetEnabled(true);
}

void ua::InitProperties() {
    Caption(Ambient().DisplayName());
    Enabled(true);
    Value(false);
    Font(Ambient().Font());
    BackColor(kButtonFace);
    ForeColor(0);
}

void ua::ReadProperties(ui::PropertyBag& PropBag) {
    // Value is read before Enabled; Enabled then reapplies the glyph with the enabled state it has
    // read. These defaults match the ones WriteProperties passes.
    Value(PropBag.ReadProperty("Value", false));
    Caption(PropBag.ReadProperty("Caption", Ambient().DisplayName()));
    Enabled(PropBag.ReadProperty("Enabled", true));
    Font(PropBag.ReadProperty("Font", Ambient().Font()));
    BackColor(PropBag.ReadProperty("BackColor", kButtonFace));
    ForeColor(PropBag.ReadProperty("ForeColor", OleColor{0}));
}

void ua::WriteProperties(ui::PropertyBag& PropBag) {
    PropBag.WriteProperty("Font", mFont, Ambient().Font());
    PropBag.WriteProperty("Value", mValue, false);
    PropBag.WriteProperty("Caption", lbl.Caption(), Ambient().DisplayName());
    PropBag.WriteProperty("Enabled", UserControl::Enabled(), true);
    PropBag.WriteProperty("BackColor", mBackColor, kButtonFace);
    PropBag.WriteProperty("ForeColor", mForeColor, OleColor{0});
}

// ---- Layout ----

void ua::Resize() {
    Layout();
}

// The glyph box is 240 twips square at the left; it and the caption are centred vertically, the
// remainder of the halving dropped towards zero (a 225-twip option puts the box at -7). The caption
// label takes the size of its text.
void ua::Layout() {
    p.Move(0, (Height() - kGlyphBoxTwips) / 2, kGlyphBoxTwips, kGlyphBoxTwips);
    const std::string shown = ui::Label::ShownText(lbl.Caption());
    // Both sizes are measured on the label's shown text.
    const int width = PixelsToTwips(TextWidth(shown));
    const int height = PixelsToTwips(TextHeight(shown));
    lbl.Move(kCaptionLeftTwips, (Height() - height) / 2, width, height);
}

// ---- Input ----

void ua::Click() {
    // When Raise returns false, the group is left alone and Value does not change.
    if (!ui::Raise(*this, Event.Click)) return;
    // This option is cleared with the rest and then set, so afterwards it is the only selected ua
    // with its Tag.
    ClearGroup();
    Value(true);
}

// Every ua on the form whose Tag equals this one's, this one included.
void ua::ClearGroup() {
    const ui::Form* form = Extender().Parent();
    // Without a parent form nothing is cleared, but Click still sets Value.
    if (!form) return;
    const std::string tag = Extender().Tag();
    for (ui::Control* control : form->Controls())
        if (auto* option = dynamic_cast<ua*>(control); option && option->Extender().Tag() == tag)
            option->Value(false);
}

void ua::MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    if (UserControl::Enabled()) ShowLook(GlyphLook::Pressed);
    ui::Raise(*this, Event.MouseDown, Button, Shift, X, Y);
}

void ua::MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    Timer1.SetEnabled(true);
    // Coordinates outside the control are ignored: no event is raised and the glyph keeps its
    // look. Points on the edges count as inside.
    if (X < 0 || X > ScaleWidth() || Y < 0 || Y > ScaleHeight()) return;
    if (!ui::Raise(*this, Event.MouseMove, Button, Shift, X, Y)) return;
    // A held left button shows the pressed look, and any other button state shows the hover look.
    if (UserControl::Enabled()) ShowLook(Button == ui::vbLeftButton ? GlyphLook::Pressed : GlyphLook::Hover);
}

// A move over the glyph box or the caption is a move over the control at that child's corner.
// The corner is clamped into the client area: a box that sticks out above a short option (top -7
// twips) is still a place on the option.
void ua::ChildMouseMove(const ui::Control& child, std::int16_t Button, std::int16_t Shift) {
    // Example: a glyph box whose PixelTop is negative gives Y = 0.
    const float X = std::clamp(child.Surface().PixelLeft(), 0, ScaleWidth());
    const float Y = std::clamp(child.Surface().PixelTop(), 0, ScaleHeight());
    MouseMove(Button, Shift, X, Y);
}

void ua::MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) {
    ui::Raise(*this, Event.MouseUp, Button, Shift, X, Y);
}

void ua::KeyDown(std::int16_t KeyCode, std::int16_t Shift) {
    ui::Raise(*this, Event.KeyDown, KeyCode, Shift);
}

void ua::KeyUp(std::int16_t KeyCode, std::int16_t Shift) {
    ui::Raise(*this, Event.KeyUp, KeyCode, Shift);
}

void ua::KeyPress(std::int16_t& KeyAscii) {
    ui::Raise(*this, Event.KeyPress, KeyAscii);
}

// Polls the cursor: once it is outside the control (the edges count as inside) the timer stops,
// MouseOut is raised and the glyph returns to its normal look.
void ua::Timer1_Timer() {
    ui::POINTAPI cursor;
    // If the cursor position cannot be read, the timer keeps running and tries again on the next
    // tick.
    if (!ui::GetCursorPos(cursor) || !ui::ScreenToClient(hWnd(), cursor)) return;
    if (cursor.x >= 0 && cursor.y >= 0 && cursor.x <= ScaleWidth() && cursor.y <= ScaleHeight()) return;
    // The timer stops before MouseOut is raised, so MouseOut is raised at most once for each exit
    // until a mouse move restarts the timer.
    Timer1.SetEnabled(false);
    // When Raise returns false, the glyph keeps its last look.
    if (!ui::Raise(*this, Event.MouseOut)) return;
    ShowNormalGlyph();
}

} // namespace kestrin
