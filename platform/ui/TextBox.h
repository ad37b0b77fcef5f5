#pragma once

#include "platform/gdi/Font.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kestrin::ui {

class EditWidget;

// The plain single-line text box. Typed characters reach KeyPress before they are inserted: a
// handler that sets KeyAscii to 0 discards the character, another code is inserted in its place.
// Change runs after every change of the text, typed or assigned.
class TextBox : public Control {
  public:
    struct Events {
        std::function<void()> Change;
        std::function<void(std::int16_t& KeyAscii)> KeyPress;
        std::function<void(std::int16_t&KeyCode, std::int16_t&Shift)> KeyDown, KeyUp;
        std::function<void()> GotFocus, LostFocus;
    };
    Events Event;

    TextBox();
    ~TextBox() override;

    std::string Text() const;
    void SetText(const std::string& text);
    // 0 flat, 1 three-dimensional (sunken).
    int Appearance() const { return appearance_; }
    void SetAppearance(int appearance);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    bool Enabled() const { return Surface().Enabled(); }
    void SetEnabled(bool enabled);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR color);
    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR color);
    // Caret position and selection, in characters.
    int SelStart() const;
    void SetSelStart(int start);

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    EditWidget& Edit() const;
    void ApplyStyle();

    int appearance_ = 1;
    int borderStyle_ = 1;
    bool locked_ = false;
    int maxLength_ = 0;
    gdi::Font font_;
    OLE_COLOR foreColor_ = 0x80000008; // window text
    OLE_COLOR backColor_ = 0x80000005; // window
};

} // namespace kestrin::ui
