// Style 8 HoverHighlight: the plain face at rest, a light-blue glass under the cursor, deeper blue
// pressed, each hot look with a blue outline and a white inner frame.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr COLORREF kOutline = gdi::RGB(97, 158, 202);

} // namespace

void DrawHoverHighlight(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height;
    const COLORREF face = look.face;

    if (!look.enabled) {
        FillRectangle(dc, face, look.Client());
        DrawCornerDots(dc, W, H, face);
        return;
    }
    switch (look.state) {
    case 0:
        FillRectangle(dc, face, {0, 0, W, H});
        return;
    case 1: {
        constexpr COLORREF band = gdi::RGB(208, 236, 248);
        DrawGradient(dc, 1, 1, W - 2, H - 2, gdi::RGB(241, 249, 253), band, TopToBottom);
        // A solid band from about 59 % of the height down; it runs past the bottom and is clipped.
        DrawGradient(dc, 1, RoundHalfEven(H / 1.7), W - 2, H - 2, band, band, TopToBottom);
        break;
    }
    case 2:
        DrawGradient(dc, 1, 1, W - 2, H - 2, gdi::RGB(176, 222, 241), gdi::RGB(219, 241, 249), TopToBottom);
        break;
    default:
        return;
    }
    DrawFrame(dc, 0, 0, W, H, kOutline);
    DrawFrame(dc, 1, 1, W - 2, H - 2, gdi::RGB(255, 255, 255));
    DrawCornerDots(dc, W, H, ShiftColor(kOutline, 0.3f));
}

} // namespace kestrin
