#pragma once

#include <memory>
#include <string>

#include "controls/button/CaptionLayout.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/Rect.h"

namespace kestrin {

// Everything one paint of a bt shows, gathered once by bt::Redraw. The style renderers and the
// caption step draw from this alone and never see the button.
struct ButtonLook {
    int style = 0;             // ButtonStyle
    int state = 0;             // mState after the checked override: 0 normal, 1 hot, 2 down
    int width = 0, height = 0; // the surface, in pixels
    bool enabled = true;
    bool checked = false; // CheckBoxMode with Value on
    bool hover = false;
    bool leftDown = false;
    bool hasFocus = false;
    bool isDefault = false; // the host shows the button as its default button
    bool parentActive = false;
    bool showFocusRect = false;
    bool userMode = true;      // run mode; false while the form is being laid out
    gdi::COLORREF face = 0;    // BackColor as RGB
    gdi::COLORREF caption = 0; // the caption's colour as RGB: ForeColor, or grey text when disabled

    std::string text; // Caption
    CaptionLayout layout;
    gdi::RECT lastCaptionRect{}; // where the previous paint put the caption
    std::shared_ptr<gdi::Picture> picture;
    std::shared_ptr<gdi::Picture> hoverPicture; // PictureHover when it is of Picture's type, else Picture
    bool useMaskColor = false;
    gdi::COLORREF maskColor = 0;

    gdi::RECT Client() const { return {0, 0, width, height}; }
};

// A style renderer: paints the face, border and focus rectangle of a look, never the caption.
using ButtonRenderer = void (*)(gdi::Dc& dc, const ButtonLook& look);

} // namespace kestrin
