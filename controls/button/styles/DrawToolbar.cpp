// Style 9 Toolbar: a whitened gradient at rest, flat blue fills with a blue or slate outline under the
// cursor and pressed, and a pale checked look.
#include "controls/button/ButtonPrimitives.h"
#include "controls/button/bt.h"
#include "controls/button/styles/StyleFrame.h"

namespace kestrin {

using namespace ButtonPrimitives;

namespace {

constexpr COLORREF kHotOutline = gdi::RGB(49, 106, 197);
constexpr COLORREF kSlate = gdi::RGB(75, 75, 111);
constexpr COLORREF kDownFill = gdi::RGB(152, 181, 226);

} // namespace

void bt::DrawToolbar(int state) {
    const auto [dc, W, H, face] = BeginStyle(*this, true);
    const COLORREF rest = MidColor(ShiftColor(face, 0.26f), gdi::RGB(255, 255, 255));

    if (!mEnabled) DrawGradient(dc, 0, 0, W, H, rest, face, TopToBottom);

    if (mCheckBoxMode && mValue) {
        FillRectangle(dc, gdi::RGB(225, 230, 232), mClientRect);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(kSlate, 0.05f));
        if (state == 1) {
            FillRectangle(dc, kDownFill, mClientRect);
            DrawFrame(dc, 0, 0, W, H, kHotOutline);
        }
        return;
    }
    switch (state) {
    case 0:
        DrawGradient(dc, 0, 0, W, H, rest, face, TopToBottom);
        break;
    case 1:
        FillRectangle(dc, gdi::RGB(193, 210, 238), mClientRect);
        DrawFrame(dc, 0, 0, W, H, kHotOutline);
        break;
    case 2:
        FillRectangle(dc, kDownFill, mClientRect);
        DrawFrame(dc, 0, 0, W, H, kSlate);
        break;
    default:
        break;
    }
}

} // namespace kestrin
