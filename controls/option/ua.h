#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/option/ImageBox.h"
#include "controls/option/OptionGlyphs.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Picture.h"
#include "platform/ui/ControlRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UserControl.h"

namespace kestrin {

// The option control: a round glyph at the left and a caption to its right. Clicking it selects
// it and clears every other ua on the same form with an equal Tag, so options sharing a Tag form
// one group.
//
// Glyph looks (the picture shown is img(look + 4) when Value is true, img(look) when false):
//
//   from             event                                               to
//   any              Value assigned, or Enabled assigned true            normal (disabled when disabled)
//   any              Enabled assigned false                              disabled
//   normal           the cursor moves over it, not exactly the left      hover
//                    button held
//   normal, hover    the cursor moves over it with the left button held  pressed
//   normal, hover    a button goes down                                  pressed
//   hover, pressed   the polling timer finds the cursor outside          normal
//   pressed          the click completes                                 normal, Value true
//
// Inside ua the surface's own values are reached as UserControl::Enabled(), UserControl::Font()
// and so on; the unqualified names are the option's properties.
class ua : public ui::UserControl {
  public:
    using OleColor = std::uint32_t;

    // Events; every argument is passed by reference so a handler may change it.
    struct Events {
        std::function<void()> Click, MouseOut;
        std::function<void(std::int16_t&KeyCode, std::int16_t&Shift)> KeyDown, KeyUp;
        std::function<void(std::int16_t& KeyAscii)> KeyPress;
        std::function<void(std::int16_t&Button, std::int16_t&Shift, float&X, float&Y)> MouseDown, MouseMove,
            MouseUp;
    };
    Events Event;

    // The caption colour of a disabled option.
    static constexpr OleColor kDisabledCaption = 0x0092A1A1; // RGB(161, 161, 146)
    static constexpr OleColor kButtonFace = 0x8000000F;
    static constexpr int kGlyphBoxTwips = 240;
    static constexpr int kCaptionLeftTwips = 300;
    static constexpr int kPollMilliseconds = 10;

    ua();
    ~ua() override;
    // Makes the kind "ua" known to the stored form descriptions loaded through the registry.
    static void Register(ui::ControlRegistry& registry);

    // Properties, in their published order.
    bool Enabled() const { return UserControl::Enabled(); }
    void Enabled(bool New_Enabled);
    bool Value() const { return mValue; }
    void Value(bool vNewValue);
    std::string Caption() const;
    void Caption(const std::string& vNewCaption);
    const gdi::Font& Font() const { return mFont; }
    void Font(const gdi::Font& vNewFont);
    OleColor BackColor() const { return mBackColor; }
    void BackColor(OleColor New_BackColor);
    OleColor ForeColor() const { return mForeColor; }
    void ForeColor(OleColor New_ForeColor);

    // A radio button named by its caption, checked by Value.
    ui::AccessibleInfo Accessible() const override;

    // Host handlers.
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(ui::PropertyBag& PropBag) override;
    void WriteProperties(ui::PropertyBag& PropBag) override;
    void Resize() override;
    void Click() override;
    void MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void KeyDown(std::int16_t KeyCode, std::int16_t Shift) override;
    void KeyUp(std::int16_t KeyCode, std::int16_t Shift) override;
    void KeyPress(std::int16_t& KeyAscii) override;

    // The child parts: the glyph box, the eight glyph pictures, the caption and the poll timer.
    ImageBox p;
    std::array<std::shared_ptr<gdi::Picture>, kGlyphCount> img;
    ui::Label lbl;
    ui::Timer Timer1;

  private:
    void ShowNormalGlyph();
    void ShowDisabledGlyph();
    void ShowLook(GlyphLook look);
    void ApplyCaptionColour();
    void Layout();
    void ClearGroup();
    void Timer1_Timer();
    void ChildMouseMove(const ui::Control& child, std::int16_t Button, std::int16_t Shift);
    void AttachChildren();

    gdi::Font mFont;
    bool mValue = false;
    OleColor mBackColor = 0;
    OleColor mForeColor = 0;
};

} // namespace kestrin
