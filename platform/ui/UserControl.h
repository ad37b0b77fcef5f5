#pragma once

#include "platform/ui/Accessible.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestrin::gdi {
class Canvas;
class Dc;
struct Font;
} // namespace kestrin::gdi

namespace kestrin::ui {

class UserControl;

// What the host tells a control about its surroundings, read live from the form.
class AmbientProperties {
  public:
    explicit AmbientProperties(const UserControl& control) : control_(control) {}
    // The name the host gives the instance (its control name on the form).
    std::string DisplayName() const;
    gdi::Font Font() const;
    // True when the form runs (run mode), false while it is only being laid out or saved.
    bool UserMode() const;
    // True when the form marks this control as its default button.
    bool DisplayAsDefault() const;
    OLE_COLOR BackColor() const;
    OLE_COLOR ForeColor() const;

  private:
    const UserControl& control_;
};

// The host contract of an owner-drawn control (bt, uo, ua derive from it). The control draws in
// pixels on a persistent canvas through hDC; Refresh shows the canvas. Outer size is in twips.
// The host turns the window's messages into the virtual handlers below, named as a classic control
// host calls them. Mouse coordinates are pixels in the control's client area.
//
// Life: construction (Initialize) -> sited on a form: InitProperties for a new instance or
// ReadProperties(bag) for a loaded one -> Resize -> shown, Paint -> ... -> Terminate before the
// form destroys it.
class UserControl : public Control {
  public:
    explicit UserControl(std::string kind);
    ~UserControl() override;

    // Surface services.
    gdi::Dc& hDC();
    gdi::Canvas& Canvas();
    int ScaleWidth() const;                         // pixels
    int ScaleHeight() const;                        // pixels
    double TextWidth(std::string_view text) const;  // pixels, in the surface font
    double TextHeight(std::string_view text) const; // pixels, in the surface font
    // Fills the canvas with the translated BackColor and puts the current position at 0, 0.
    void Cls();
    // Shows what was drawn on the canvas.
    void Refresh();

    const gdi::Font& Font() const;
    void SetFont(const gdi::Font& font);
    const std::string& FontName() const;
    void SetFontName(const std::string& name);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR color);
    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR color);
    bool Enabled() const { return Surface().Enabled(); }
    void SetEnabled(bool enabled) { Surface().SetEnabled(enabled); }
    int MousePointer() const { return Surface().MousePointer(); }
    void SetMousePointer(int pointer) { Surface().SetMousePointer(pointer); }
    const std::shared_ptr<gdi::Picture>& MouseIcon() const { return Surface().MouseIcon(); }
    void SetMouseIcon(std::shared_ptr<gdi::Picture> icon) { Surface().SetMouseIcon(std::move(icon)); }
    // The characters (lower case) that, with Alt, reach AccessKeyPress.
    const std::string& AccessKeys() const { return accessKeys_; }
    void SetAccessKeys(std::string keys) { accessKeys_ = std::move(keys); }
    // Whether the control takes the focus (by click, tab or access key); default yes.
    bool CanGetFocus() const { return Surface().CanFocus(); }
    void SetCanGetFocus(bool can) { Surface().SetCanFocus(can); }

    // Tells the host that a property changed (it marks the form as modified, and a screen reader
    // hears what changed of the control's Accessible()).
    void PropertyChanged(std::string_view name);
    // What a screen reader is told the control is; a plain client area with no name unless the
    // control says more.
    virtual AccessibleInfo Accessible() const { return {}; }
    AmbientProperties Ambient() const { return AmbientProperties(*this); }
    // Name, Tag, Parent form and its controls: the control as its form sees it.
    Control& Extender() { return *this; }
    const Control& Extender() const { return *this; }

    // Handlers.
    virtual void Initialize();
    virtual void Resize();
    virtual void Paint();
    virtual void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    virtual void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    virtual void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);
    virtual void Click();
    virtual void DblClick();
    virtual void KeyDown(std::int16_t KeyCode, std::int16_t Shift);
    virtual void KeyUp(std::int16_t KeyCode, std::int16_t Shift);
    // Setting KeyAscii to 0 discards the character.
    virtual void KeyPress(std::int16_t& KeyAscii);
    virtual void AccessKeyPress(std::int16_t KeyAscii);
    virtual void GotFocus();
    virtual void LostFocus();
    virtual void AmbientChanged(const std::string& PropertyName);
    virtual void Terminate();

    LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Drawing;
    void HandleMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    bool HandleKey(UINT msg, WPARAM wParam);
    void SizeCanvas();

    std::unique_ptr<Drawing> drawing_;
    OLE_COLOR foreColor_ = 0x80000012;
    OLE_COLOR backColor_ = 0x8000000F;
    std::string accessKeys_;
    bool pressedInside_ = false;
};

} // namespace kestrin::ui
