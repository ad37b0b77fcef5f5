// Beveled (4): a soft two-part face in a grey double frame at rest; light-blue schemes hot and pressed,
// whose five-pixel side columns carry horizontal gradients so the sides look bevelled.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr COLORREF kRestFrame = gdi::RGB(112, 112, 112);
constexpr COLORREF kHotFrame = gdi::RGB(50, 117, 167);
constexpr COLORREF kFocusOuter = gdi::RGB(50, 117, 167);
constexpr COLORREF kFocusInner = gdi::RGB(72, 216, 251);
constexpr COLORREF kCornerDots = gdi::RGB(95, 150, 190);

// The colours of the two side columns: each runs from its edge colour at the button's edge to its inner
// colour five pixels in, the upper part above the middle and the lower part below it.
struct Bevel {
    COLORREF upperEdge, upperInner, lowerEdge, lowerInner;
};

struct Rows {
    int hm, hb, ht; // the middle row, the lower part's height, the upper part's height
};

void DrawBevels(gdi::Dc& dc, int W, const Rows& rows, const Bevel& bevel) {
    DrawGradient(dc, 1, 3, 5, rows.ht, bevel.upperEdge, bevel.upperInner, LeftToRight);
    DrawGradient(dc, 1, rows.hm, 5, rows.hb, bevel.lowerEdge, bevel.lowerInner, LeftToRight);
    DrawGradient(dc, W - 6, 3, 5, rows.ht, bevel.upperInner, bevel.upperEdge, LeftToRight);
    DrawGradient(dc, W - 6, rows.hm, 5, rows.hb, bevel.lowerInner, bevel.lowerEdge, LeftToRight);
}

void DrawHot(gdi::Dc& dc, int W, int H, const Rows& rows) {
    DrawGradient(dc, 1, 1, W - 2, rows.hm, gdi::RGB(228, 247, 255), gdi::RGB(218, 243, 255), TopToBottom);
    DrawGradient(dc, 1, rows.hm, W - 2, H - 2, gdi::RGB(193, 233, 255), gdi::RGB(174, 225, 253), TopToBottom);
    DrawBevels(dc, W, rows,
               {gdi::RGB(205, 238, 255), gdi::RGB(228, 247, 255), gdi::RGB(143, 214, 250),
                ShiftColor(gdi::RGB(172, 225, 253), 0.01f)});
}

void DrawDown(gdi::Dc& dc, int W, int H, const Rows& rows) {
    const COLORREF upper = gdi::RGB(194, 228, 246), lower = gdi::RGB(154, 210, 240);
    DrawGradient(dc, 1, 1, W - 1, H, upper, upper, TopToBottom);
    DrawGradient(dc, 1, rows.hm, W - 2, H - 2, lower, lower, TopToBottom);
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(29, 65, 92));
    DrawLine(dc, 1, 1, W - 1, 1, gdi::RGB(113, 156, 179));
    DrawLine(dc, 1, 2, W - 1, 2, gdi::RGB(169, 198, 214));
    DrawLine(dc, 1, 3, W - 1, 3, gdi::RGB(185, 217, 236));
    DrawLine(dc, 1, 1, 1, RoundHalfEven(H / 2.0 - 1), gdi::RGB(115, 176, 207));
    // The lower edge line would end a row above where it starts: it marks just its first pixel.
    dc.SetPixel(1, rows.hm, gdi::RGB(43, 145, 197));
    DrawBevels(dc, W, rows,
               {ShiftColor(gdi::RGB(145, 200, 230), 0.02f), ShiftColor(upper, -0.01f),
                ShiftColor(gdi::RGB(78, 171, 220), 0.02f), ShiftColor(lower, -0.01f)});
}

} // namespace

void DrawBeveled(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = look.state;
    const COLORREF base = look.face;
    auto S = [base](float amount) { return ShiftColor(base, amount); };

    if (!look.enabled) {
        FillRectangle(dc, S(0.03f), {0, 0, W, H});
        DrawFrame(dc, 0, 0, W, H, S(-0.25f));
        DrawFrame(dc, 1, 1, W - 2, H - 2, S(0.25f));
        DrawCornerDots(dc, W, H, S(-0.03f));
        return;
    }

    const Rows rows{RoundHalfEven(H / 2.0), RoundHalfEven(H - H / 2.0 - 1), RoundHalfEven(H / 2.0 - 2)};
    if (state == 0 || state == 1) {
        if (state == 0) {
            DrawGradient(dc, 1, 1, W - 1, H, S(0.05f), base, TopToBottom);
            DrawGradient(dc, 1, rows.hm, W - 2, H - 2, S(-0.02f), S(-0.15f), TopToBottom);
        } else {
            DrawHot(dc, W, H, rows);
        }
        DrawFrame(dc, 0, 0, W, H, state == 0 ? kRestFrame : kHotFrame);
        DrawFrame(dc, 1, 1, W - 2, H - 2, kWhite);
    } else if (state == 2) {
        DrawDown(dc, W, H, rows);
    }

    if (look.parentActive) {
        if ((look.hasFocus || look.isDefault) && state == 0) {
            DrawFrame(dc, 0, 0, W, H, kFocusOuter);
            DrawFrame(dc, 1, 1, W - 2, H - 2, kFocusInner);
        }
        if (look.showFocusRect && look.hasFocus) dc.DrawFocusRect({2, 2, W - 2, H - 2});
    }
    DrawCornerDots(dc, W, H, kCornerDots);
}

} // namespace kestrin
