// Style 6 SoftGloss: a white-to-face gloss on the upper half over a solid face, a darkened outline and
// a focus rectangle around the caption.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

void DrawSoftGloss(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = look.enabled ? look.state : 0;
    const COLORREF base = look.face;
    const int half = RoundHalfEven(H / 2.0);
    auto S = [base](float amount) { return ShiftColor(base, amount); };
    constexpr COLORREF white = gdi::RGB(255, 255, 255);

    if (state == 0 || state == 1) {
        DrawGradient(dc, 0, 0, W, half, white, base, TopToBottom);
        DrawGradient(dc, 0, half, W, H, base, base, TopToBottom);
        DrawFrame(dc, 1, 1, W - 2, H, white); // its bottom side falls outside the control
        DrawFrame(dc, 0, 0, W, H, S(-0.2f));
        DrawLine(dc, 2, H - 1, W - 2, H - 1, S(-0.25f));
    } else if (state == 2) {
        DrawGradient(dc, 0, 0, W, half, white, S(-0.1f), TopToBottom);
        DrawGradient(dc, 0, half, W, H, S(-0.1f), S(-0.05f), TopToBottom);
        DrawFrame(dc, 1, 1, W - 2, H, white);
        DrawFrame(dc, 0, 0, W, H, S(-0.23f));
        DrawLine(dc, 2, H - 1, W - 2, H - 1, S(-0.4f));
    }
    DrawCornerDots(dc, W, H, S(0.05f));

    // The caption rectangle is the one the caption step left on the previous paint, so the dotted
    // outline hugs the text rather than the button's edge.
    if (look.parentActive && look.showFocusRect && (look.hasFocus || look.isDefault))
        dc.DrawFocusRect(look.lastCaptionRect);
}

} // namespace kestrin
