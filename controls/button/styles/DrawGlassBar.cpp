// GlassBar (7): the face split at about 37 % of the height into two vertical gradients, a glassy bar;
// yellow and orange schemes hot, pressed and checked; always outlined in the face colour darkened.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

// These are the end colours of the bar's two vertical gradients, from top to bottom, for the upper
// part and then the lower part.
struct GlassScheme {
    COLORREF upperFrom, upperTo, lowerFrom, lowerTo;
};

constexpr GlassScheme kHot{gdi::RGB(255, 255, 225), gdi::RGB(255, 234, 172), gdi::RGB(255, 215, 103),
                           gdi::RGB(255, 228, 153)};
constexpr GlassScheme kDown{gdi::RGB(255, 193, 88), gdi::RGB(255, 175, 81), gdi::RGB(255, 143, 70),
                            gdi::RGB(255, 211, 95)};
constexpr GlassScheme kChecked{gdi::RGB(255, 217, 169), gdi::RGB(255, 192, 111), gdi::RGB(255, 171, 63),
                               gdi::RGB(255, 225, 117)};

// The rest colours come from the face, so the bar follows the button's back colour. MidColor
// blends the top with white, and the lower part runs from the face itself to the face slightly
// lightened.
GlassScheme RestScheme(COLORREF base) {
    constexpr COLORREF white = gdi::RGB(255, 255, 255);
    return {MidColor(ShiftColor(base, 0.09f), white), MidColor(ShiftColor(base, 0.07f), base), base,
            ShiftColor(base, 0.03f)};
}

void DrawBar(gdi::Dc& dc, int W, int H, const GlassScheme& scheme, COLORREF outline) {
    // The split sits at H/2.7 and the lower part takes the remainder. For H = 20, t = round(7.41)
    // = 7 and b = round(12.59) = 13, so rows 0 to 6 and 7 to 19 cover the height.
    const int t = RoundHalfEven(H / 2.7), b = RoundHalfEven(H - H / 2.7);
    DrawGradient(dc, 0, 0, W, t, scheme.upperFrom, scheme.upperTo, TopToBottom);
    DrawGradient(dc, 0, t, W, b, scheme.lowerFrom, scheme.lowerTo, TopToBottom);
    DrawFrame(dc, 0, 0, W, H, outline);
}

} // namespace

void DrawGlassBar(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height;
    const COLORREF base = look.face;
    const COLORREF outline = ShiftColor(base, -0.34f);

    // A hovered checked button is painted twice: first the checked bar, then the pressed bar over
    // it, so only the pressed colours show.
    if (look.checked) {
        DrawBar(dc, W, H, kChecked, outline);
        if (look.hover) DrawBar(dc, W, H, kDown, outline);
        return;
    }
    switch (look.state) {
    case 0:
        // Only the rest look fills the client with the face before the bar; the hot and pressed
        // bars paint the whole area themselves.
        FillRectangle(dc, base, look.Client());
        DrawBar(dc, W, H, RestScheme(base), outline);
        break;
    case 1:
        DrawBar(dc, W, H, kHot, outline);
        break;
    case 2:
        DrawBar(dc, W, H, kDown, outline);
        break;
    default:
        break;
    }
}

} // namespace kestrin
