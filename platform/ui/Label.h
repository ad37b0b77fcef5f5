#pragma once

#include "platform/gdi/Font.h"
#include "platform/ui/Control.h"

#include <functional>
#include <string>

namespace kestrin::ui {

class LabelWidget;

// The plain label: a caption ("&&" shows "&", a single "&" marks the access key and is not shown).
class Label : public Control {
  public:
    struct Events {
        std::function<void()> Click, DblClick;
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
    bool Enabled() const { return Surface().Enabled(); }
    void SetEnabled(bool enabled) { Surface().SetEnabled(enabled); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR color);
    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR color);

    // The caption as shown: prefix characters processed.
    static std::string ShownText(const std::string& caption);

    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;
    LRESULT HandleMessage(Window& window, UINT msg, WPARAM wParam, LPARAM lParam) override;

  private:
    LabelWidget& Widget() const;
    void ApplyStyle();

    std::string caption_;
    int alignment_ = 0;
    int backStyle_ = 1;
    bool wordWrap_ = false;
    gdi::Font font_;
    OLE_COLOR foreColor_ = 0x80000012; // button text
    OLE_COLOR backColor_ = 0x8000000F; // button face
    bool pressed_ = false;
};

} // namespace kestrin::ui
