#pragma once

#include "platform/gdi/Font.h"
#include "platform/ui/Control.h"

#include <string>

namespace kestrin::ui {

// What the plain controls (text box, label) have in common: a font, text and background
// colours, the enabled flag, and those four in the stored property set.
class PlainControl : public Control {
  public:
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR color);
    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR color);
    bool Enabled() const { return Surface().Enabled(); }
    // Shows the new state at once (ApplyStyle).
    void SetEnabled(bool enabled);

  protected:
    PlainControl(std::string kind, WindowKind windowKind, OLE_COLOR foreColor, OLE_COLOR backColor);
    // Shows the colours (and whatever else the kind draws from its settings).
    virtual void ApplyStyle() = 0;
    // "Font" (default: the form's font), "Enabled", "ForeColor", "BackColor".
    void ReadCommon(PropertyBag& bag);
    void WriteCommon(PropertyBag& bag);
    // The form's font, or the program's font before the control is sited.
    gdi::Font FormFont() const;

  private:
    gdi::Font font_;
    OLE_COLOR foreColor_;
    OLE_COLOR backColor_;
    const OLE_COLOR defaultForeColor_;
    const OLE_COLOR defaultBackColor_;
};

} // namespace kestrin::ui
