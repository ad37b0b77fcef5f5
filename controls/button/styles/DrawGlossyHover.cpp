// Style 3 GlossyHover: the plain face at rest, a two-part grey gloss under the cursor, a flat grey
// face with white text pressed, and a near-white checked look.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

void DrawChecked(gdi::Dc& dc, int W, int H, int state) {
    FillRectangle(dc, gdi::RGB(254, 254, 254), {0, 0, W, H});
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(122, 152, 175));
    DrawCornerDots(dc, W, H, ShiftColor(gdi::RGB(160, 179, 193), -0.2f));
    if (state != 1) return;
    DrawLine(dc, W - 2, 2, W - 2, H - 2, gdi::RGB(242, 240, 237));
    DrawLine(dc, 2, H - 2, W - 2, H - 2, gdi::RGB(228, 222, 216));
    DrawLine(dc, 1, H - 3, W - 1, H - 3, gdi::RGB(239, 236, 232));
    DrawLine(dc, 1, H - 4, W - 1, H - 4, gdi::RGB(250, 249, 248));
}

void DrawHot(gdi::Dc& dc, int W, int H) {
    const int half = RoundHalfEven(H / 2.0);
    DrawGradient(dc, 0, 0, W, half, gdi::RGB(254, 254, 253), gdi::RGB(244, 244, 238), TopToBottom);
    DrawGradient(dc, 0, half, W, half, gdi::RGB(244, 244, 238), gdi::RGB(241, 241, 234), TopToBottom);
    DrawLine(dc, W - 2, 2, W - 2, H - 2, gdi::RGB(234, 231, 224));
    DrawLine(dc, W - 3, 2, W - 3, H - 2, gdi::RGB(240, 240, 234));
    DrawLine(dc, 0, H - 4, W, H - 4, gdi::RGB(238, 237, 229));
    DrawLine(dc, 0, H - 3, W, H - 3, gdi::RGB(228, 225, 214));
    DrawLine(dc, 0, H - 2, W, H - 2, gdi::RGB(215, 210, 198));
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(206, 206, 195));
    DrawCornerDots(dc, W, H, ShiftColor(gdi::RGB(212, 212, 201), -0.05f));
}

void DrawDown(gdi::Dc& dc, int W, int H) {
    FillRectangle(dc, gdi::RGB(229, 228, 221), {0, 0, W, H});
    DrawLine(dc, 1, 1, W - 2, 1, ShiftColor(gdi::RGB(220, 218, 209), -0.02f));
    DrawLine(dc, 1, 2, W - 2, 2, ShiftColor(gdi::RGB(227, 225, 218), -0.02f));
    DrawLine(dc, 1, H - 3, W - 2, H - 3, ShiftColor(gdi::RGB(230, 229, 222), 0.02f));
    DrawLine(dc, 1, H - 2, W - 2, H - 2, ShiftColor(gdi::RGB(235, 234, 229), 0.02f));
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(157, 157, 146));
    DrawCornerDots(dc, W, H, ShiftColor(gdi::RGB(181, 180, 171), -0.2f));
}

// A checked button held down with the left button is drawn pressed.
int StateOf(const ButtonLook& look) {
    return look.checked && look.leftDown ? 2 : look.state;
}

} // namespace

// Pressed, the caption is white; in every other look it has the button-text colour.
COLORREF GlossyHoverForeColor(const ButtonLook& look) {
    return StateOf(look) == 2 ? gdi::RGB(255, 255, 255)
                              : TranslateColor(gdi::SystemColor(gdi::COLOR_BTNTEXT));
}

void DrawGlossyHover(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = StateOf(look);
    if (look.checked && state != 2) {
        DrawChecked(dc, W, H, state);
        return;
    }
    switch (state) {
    case 0:
        FillRectangle(dc, look.face, look.Client());
        break;
    case 1:
        DrawHot(dc, W, H);
        break;
    case 2:
        DrawDown(dc, W, H);
        break;
    default:
        break;
    }
}

} // namespace kestrin
