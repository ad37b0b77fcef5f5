#pragma once

#include "controls/button/bt.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Dc.h"

namespace kestrin {

// What every style renderer starts from: the size read afresh from the surface, the device context
// and the face colour (BackColor) translated to RGB.
struct StyleFrame {
    gdi::Dc& dc;
    int W;
    int H;
    gdi::COLORREF base;
};

// Refreshes the button's mHeight and mWidth (height first, as Redraw does), and mClientRect as well
// when asked, and returns the frame.
StyleFrame BeginStyle(bt& button, bool refreshClientRect);

} // namespace kestrin
