#pragma once

#include <cstdint>

#include "controls/button/ButtonLook.h"
#include "platform/gdi/Color.h"

namespace kestrin {

// How a style moves the caption and the picture (CaptionLayout applies it).
enum class PressedOffset {
    None,
    Sink,       // pressed: both one pixel right and down
    DropShadow, // with the face: up and left at rest, onto the shadow band when pressed
    Lift,       // the caption a row up, in every state
};

// One of the sixteen looks of ButtonStyle: what choosing it resets, the window's shape, how it
// paints. A new style is a renderer in a file of its own under styles/ and one row of the table.
struct StyleRow {
    const char* name;
    ButtonRenderer render;
    int corner;               // 0: a rectangle; otherwise a rounded rectangle on a corner x corner ellipse
    std::uint32_t backColor;  // what choosing the style gives BackColor (an OLE colour)
    float backColorShift;     // ShiftColor applied to it; 0 for none
    std::uint32_t foreColor;  // what choosing the style gives ForeColor (an OLE colour)
    bool showFocusRect;       // what choosing the style gives ShowFocusRect
    bool ownCheckedLook;      // paints the checked look itself; every other style shows it pressed
    bool containerBackground; // the surface clears to the container's colour, not its own
    PressedOffset pressedOffset;
    // When set, the caption colour this style writes to ForeColor at every paint.
    gdi::COLORREF (*paintForeColor)(const ButtonLook& look) = nullptr;
};

// The style of a ButtonStyle value; nullptr for a value the table does not hold (it holds 0..15),
// which paints only its caption and picture on a plain rectangle.
const StyleRow* StyleOf(std::int32_t buttonStyle);

} // namespace kestrin
