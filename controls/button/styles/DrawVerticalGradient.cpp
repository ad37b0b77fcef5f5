// Style 13 VerticalGradient: two stacked gradients of the face at rest, warm fixed gradients when hot,
// pressed or checked, with a navy outline except at rest.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr COLORREF kDeepOrange = gdi::RGB(254, 145, 78);
constexpr COLORREF kPaleOrange = gdi::RGB(255, 211, 142);

} // namespace

void DrawVerticalGradient(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height;
    const COLORREF base = look.face;

    // A checked button ignores state: under the cursor it uses the same deep-to-pale gradient as
    // the pressed look, and otherwise a fixed pale-to-orange one.
    if (look.checked) {
        if (look.hover)
            DrawGradient(dc, 0, 0, W, H, kDeepOrange, kPaleOrange, TopToBottom);
        else
            DrawGradient(dc, 0, 0, W, H, gdi::RGB(255, 213, 140), gdi::RGB(255, 173, 85), TopToBottom);
    } else {
        switch (look.state) {
        case 0: {
            // Both halves round halves to even. With H = 25, half is 12 and the lower gradient is
            // RoundHalfEven(13.5) = 14 rows tall, so it ends one row past the bottom.
            const int half = RoundHalfEven(H / 2.0);
            DrawGradient(dc, 0, 0, W, half, ShiftColor(base, 0.05f), base, TopToBottom);
            DrawGradient(dc, 0, half, W, RoundHalfEven(H / 2.0 + 1), ShiftColor(base, -0.01f),
                         ShiftColor(base, -0.13f), TopToBottom);
            break;
        }
        case 1:
            DrawGradient(dc, 0, 0, W, H, gdi::RGB(255, 244, 204), gdi::RGB(255, 208, 145), TopToBottom);
            break;
        case 2:
            DrawGradient(dc, 0, 0, W, H, kDeepOrange, kPaleOrange, TopToBottom);
            break;
        default:
            break;
        }
        // Only an unchecked button at rest goes without the navy frame; an unchecked state outside
        // 0..2 still gets one.
        if (look.state == 0) return;
    }
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(0, 0, 128));
}

} // namespace kestrin
