#pragma once

#include "platform/ui/PlainControl.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kestrin::ui {

class LabelHost;

// The plain label: a caption ("&&" shows "&", a single "&" marks the access key and is not shown).
class Label : public PlainControl {
  public:
    struct Events {
        std::function<void()> Click, DblClick;
        // Button, Shift and the position in the label's pixels, as a control's mouse handlers get them.
        std::function<void(std::int16_t&Button, std::int16_t&Shift, float&X, float&Y)> MouseDown, MouseMove,
            MouseUp;
    };
    Events Event;

    Label();
    ~Label() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    // The caption as shown: prefix characters processed.
    static std::string ShownText(const std::string& caption);

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    LabelHost& View() const;
    // Greys the caption when the label itself is disabled; a label on a disabled control keeps
    // its ForeColor.
    void ApplyStyle() override;
    // False when a handler destroyed the label.
    bool RaiseMouse(UINT msg, WPARAM wParam, LPARAM lParam);

    std::string caption_;
    int alignment_ = 0;
    int backStyle_ = 1;
    bool wordWrap_ = false;
    bool pressed_ = false;
};

} // namespace kestrin::ui
