// Style 2 OutlinedGradient: a soft gradient face with a dark blue outline, an orange rim while hot and
// a blue rim while it has the focus at rest.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

#include <array>

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

// One colour per DrawRim line, in its order: entries 0 and 1 are the two top rows, 2 and 3 the
// outer left and right columns, 4 and 5 the inner ones, 6 and 7 the two bottom rows.
constexpr std::array<COLORREF, 8> kHotRim{
    gdi::RGB(253, 216, 137), gdi::RGB(255, 240, 207), gdi::RGB(249, 189, 73), gdi::RGB(249, 189, 73),
    gdi::RGB(252, 210, 122), gdi::RGB(252, 210, 122), gdi::RGB(248, 179, 48), gdi::RGB(229, 151, 0),
};

constexpr std::array<COLORREF, 8> kFocusRim{
    gdi::RGB(188, 212, 246), gdi::RGB(206, 231, 255), gdi::RGB(142, 175, 230), gdi::RGB(142, 175, 230),
    gdi::RGB(184, 209, 244), gdi::RGB(184, 209, 244), gdi::RGB(137, 173, 228), gdi::RGB(105, 130, 238),
};

constexpr COLORREF kOutline = gdi::RGB(0, 60, 116);

struct Segment {
    int x1, y1, x2, y2;
};

// The hot and focus rims share their eight lines, in this order; only the colours differ.
void DrawRim(gdi::Dc& dc, int W, int H, const std::array<COLORREF, 8>& colours) {
    // The endpoints depend on W and H, so the rim is rebuilt on every call.
    const std::array<Segment, 8> lines{{
        {1, 2, W - 2, 2},
        {1, 1, W - 2, 1},
        {1, 1, 1, H - 2},
        {W - 2, 2, W - 2, H - 2},
        {2, 2, 2, H - 3},
        {W - 3, 3, W - 3, H - 3},
        {2, H - 3, W - 2, H - 3},
        {2, H - 2, W - 2, H - 2},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawLine(dc, lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, colours[i]);
}

} // namespace

void DrawOutlinedGradient(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = look.state;
    const COLORREF base = look.face;
    auto S = [base](float amount) { return ShiftColor(base, amount); };

    // A disabled button returns here, so it never gets the focus rim, the focus rectangle or the
    // dark blue outline.
    if (!look.enabled) {
        FillRectangle(dc, S(0.03f), look.Client());
        DrawFrame(dc, 0, 0, W, H, S(-0.1f));
        DrawCornerDots(dc, W, H, S(0.2f));
        return;
    }

    // The five-row band is drawn second so that it paints over the top of the full-height
    // gradient.
    auto faceGradients = [&] {
        DrawGradient(dc, 0, 0, W, H, S(0.07f), base, TopToBottom);
        DrawGradient(dc, 0, 0, W, 5, S(0.2f), S(0.08f), TopToBottom);
    };
    // State 0 shades the bottom rows and the right column with negative amounts; state 2 reverses
    // this, with negative amounts at the top and left and positive ones at the bottom and right,
    // giving a sunken look. Any other state draws no face and gets only the focus marks and the
    // outline.
    switch (state) {
    case 0:
        faceGradients();
        DrawLine(dc, 1, H - 2, W - 2, H - 2, S(-0.09f));
        DrawLine(dc, 1, H - 3, W - 2, H - 3, S(-0.05f));
        DrawLine(dc, 1, H - 4, W - 2, H - 4, S(-0.01f));
        DrawLine(dc, W - 2, 2, W - 2, H - 2, S(-0.08f));
        DrawLine(dc, 1, 1, 1, H - 2, MidColor(gdi::RGB(255, 255, 255), base));
        break;
    case 1:
        faceGradients();
        DrawRim(dc, W, H, kHotRim);
        break;
    case 2:
        FillRectangle(dc, S(-0.05f), look.Client());
        DrawLine(dc, 1, 1, W - 2, 1, S(-0.16f));
        DrawLine(dc, 1, 2, W - 2, 2, S(-0.1f));
        DrawLine(dc, 1, H - 2, W - 2, H - 2, S(0.07f));
        DrawLine(dc, 1, 1, 1, H - 2, S(-0.16f));
        DrawLine(dc, 2, 2, 2, H - 2, S(-0.1f));
        DrawLine(dc, W - 2, 2, W - 2, H - 2, S(0.04f));
        break;
    default:
        break;
    }

    // The blue focus rim is drawn only at rest, so a hot focused button keeps its orange rim. The
    // focus rectangle does not depend on the state.
    const bool focused = look.parentActive && (look.hasFocus || look.isDefault);
    if (focused && state == 0) DrawRim(dc, W, H, kFocusRim);
    if (focused && look.showFocusRect) dc.DrawFocusRect({2, 2, W - 2, H - 2});
    // The outline and corner dots come last, so they cover the outermost pixels of the face and
    // rims.
    DrawFrame(dc, 0, 0, W, H, kOutline);
    DrawCornerDots(dc, W, H, ShiftColor(kOutline, 0.3f));
}

} // namespace kestrin
