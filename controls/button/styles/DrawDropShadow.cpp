// Style 5 DropShadow: a flat face with a three-pixel shadow band; pressed, the face moves onto the band.
#include "controls/button/ButtonLook.h"
#include "controls/button/ButtonPrimitives.h"

namespace kestrin {

using namespace ButtonPrimitives;

void DrawDropShadow(gdi::Dc& dc, const ButtonLook& look) {
    const int W = look.width, H = look.height, state = look.state;
    const COLORREF face = look.enabled ? look.face : ShiftColor(look.face, 0.1f);
    const COLORREF rim = ShiftColor(face, 0.3f);

    if (state == 0 || state == 1) {
        DrawFrame(dc, 6, 6, W - 9, H - 9, gdi::RGB(128, 128, 128));
        DrawFrame(dc, 5, 5, W - 7, H - 7, gdi::RGB(160, 160, 160));
        DrawFrame(dc, 4, 4, W - 5, H - 5, gdi::RGB(192, 192, 192));
        FillRectangle(dc, face, {0, 0, W - 5, H - 5});
        DrawFrame(dc, 0, 0, W - 4, H - 4, rim);
    } else if (state == 2) {
        FillRectangle(dc, face, {3, 3, W, H});
        DrawFrame(dc, 3, 3, W - 3, H - 3, rim);
    }

    if (look.parentActive && look.showFocusRect && (look.hasFocus || look.isDefault)) {
        // The focus rectangle inverts; the mode goes back afterwards so that later line drawing
        // (after a change of style) is not left inverting.
        const int previous = dc.SetROP2(gdi::R2_NOT);
        dc.DrawFocusRect(state == 2 ? gdi::RECT{6, 6, W - 3, H - 3} : gdi::RECT{3, 3, W - 6, H - 6});
        dc.SetROP2(previous);
    }
}

} // namespace kestrin
