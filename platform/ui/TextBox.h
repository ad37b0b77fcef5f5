#pragma once

#include "platform/ui/PlainControl.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kestrin::ui {

class EditHost;

// The plain single-line text box. Typed characters reach KeyPress before they are inserted: a
// handler that sets KeyAscii to 0 discards the character, another code is inserted in its place.
// Change runs after every change of the text, typed or assigned.
class TextBox : public PlainControl {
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
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // Caret position and selection, in characters.
    int SelStart() const;
    void SetSelStart(int start);

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    EditHost& Edit() const;
    void ApplyStyle() override;

    int appearance_ = 1;
    int borderStyle_ = 1;
    bool locked_ = false;
    int maxLength_ = 0;
};

} // namespace kestrin::ui
