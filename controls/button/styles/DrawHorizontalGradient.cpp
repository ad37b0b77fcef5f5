// Style 15 HorizontalGradient: a left-to-right gradient of the face with a grey-green outline.
#include "controls/button/ButtonPrimitives.h"
#include "controls/button/bt.h"
#include "controls/button/styles/StyleFrame.h"

namespace kestrin {

using namespace ButtonPrimitives;

void bt::DrawHorizontalGradient(int state) {
    const auto [dc, W, H, base] = BeginStyle(*this, false);

    if (mCheckBoxMode && mValue) state = 2;
    if (state == 0) BuildRegion();
    if (state == 0 || state == 1)
        DrawGradient(dc, 0, 0, W, H, base, ShiftColor(base, 0.08f), LeftToRight);
    else if (state == 2)
        DrawGradient(dc, 0, 0, W, H, ShiftColor(base, -0.05f), ShiftColor(base, 0.03f), LeftToRight);
    DrawFrame(dc, 0, 0, W, H, gdi::RGB(126, 128, 125));

    if ((mHasFocus || mDisplayAsDefault) && mShowFocusRect && Ambient().UserMode() && mParentActive)
        dc.DrawFocusRect({3, 3, W - 3, H - 3});
}

} // namespace kestrin
