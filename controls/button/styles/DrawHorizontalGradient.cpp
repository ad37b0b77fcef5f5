// Style 15 HorizontalGradient: a left-to-right gradient of the face with a grey-green outline.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

// The checked case forces state 2, so a checked button keeps the pressed gradient even under the
// cursor; any state outside 0..2 paints no gradient, only the frame.
void DrawHorizontalGradient(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = look.checked ? 2 : look.state;
    const COLORREF base = look.face;

    if (state == 0 || state == 1)
        DrawGradient(dc, 0, 0, W, H, base, ShiftColor(base, 0.08f), LeftToRight);
    else if (state == 2)
        DrawGradient(dc, 0, 0, W, H, ShiftColor(base, -0.05f), ShiftColor(base, 0.03f), LeftToRight);
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(126, 128, 125));

    // All four conditions must hold; the dotted rectangle is inset three pixels on every side.
    if ((look.hasFocus || look.isDefault) && look.showFocusRect && look.userMode && look.parentActive)
        dc.DrawFocusRect({3, 3, W - 3, H - 3});
}

} // namespace kestrin
