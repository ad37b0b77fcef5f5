// Style 10 TopBand: a five-pixel band gradient at the top, a body gradient from row 6, a darkened
// outline and very dark corner dots; each state has its own amounts.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

#include <array>

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

// The shades of one state. The fill and the band's lower end are S(fill) and the band's upper end
// is ShiftColor(MidColor(S(bandBase), white), bandLift); the body runs from S(bodyTop) down to
// MidColor(white, S(bodyLift)); the outline is S(outline). S(a) is ShiftColor(base, a).
struct Shades {
    float fill;
    float bandBase;
    float bandLift;
    float bodyTop;
    float bodyLift;
    float outline;
};

constexpr std::array<Shades, 3> kStates{{
    {0.0f, 0.0f, 0.1f, -0.05f, 0.1f, -0.33f},    // normal
    {0.05f, 0.05f, 0.15f, 0.0f, 0.15f, -0.28f},  // hot
    {-0.03f, 0.0f, 0.1f, -0.08f, 0.07f, -0.36f}, // down
}};

} // namespace

void DrawTopBand(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = look.state;
    const COLORREF base = look.face;
    // A shift by zero keeps the colour, so the table names the plain base as S(0).
    auto S = [base](float amount) { return ShiftColor(base, amount); };
    constexpr COLORREF white = gdi::RGB(255, 255, 255);

    if (state >= 0 && state < static_cast<int>(kStates.size())) {
        const Shades& s = kStates[static_cast<std::size_t>(state)];
        FillRectangle(dc, S(s.fill), {0, 0, W, H});
        const COLORREF bandEnd = S(s.bandBase);
        DrawGradient(dc, 0, 0, W, 5, ShiftColor(MidColor(bandEnd, white), s.bandLift), bandEnd, TopToBottom);
        // Row 5 keeps the fill; the body runs past the bottom and is clipped.
        DrawGradient(dc, 0, 6, W, H - 1, S(s.bodyTop), MidColor(white, S(s.bodyLift)), TopToBottom);
        DrawFrame(dc, 0, 0, W, H, S(s.outline));
    }
    DrawCornerDots(dc, W, H, S(-0.5f));
}

} // namespace kestrin
